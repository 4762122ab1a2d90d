#pragma once
// Path helpers over plain strings, in the forms the programs need them.

#include <string>
#include <string_view>
#include <vector>

namespace text {

// Folder part of `path` with its trailing separator ("/opt/v/Vantrel" -> "/opt/v/").
std::string FolderOf(std::string_view path);

// File name part of `path` without its folder ("/opt/v/Vantrel" -> "Vantrel").
std::string FileNameOf(std::string_view path);

// `path` with its extension replaced by `ext` (ext includes the dot); appended when the
// file name has no extension ("/a/Quillet" -> "/a/Quillet.dll").
std::string ChangeExtension(std::string_view path, std::string_view ext);

// Where a program called `name` may lie, in search order, for a PATH value `pathVariable`
// (folders separated by ':'). Empty and relative entries are skipped, so nothing is started
// from the current folder; a name holding a '/' gives none.
std::vector<std::string> ProgramCandidates(std::string_view pathVariable, std::string_view name);

}  // namespace text
