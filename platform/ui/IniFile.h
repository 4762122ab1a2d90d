#pragma once
// INI settings files with the behaviour of the system's profile strings: section and key names
// match without regard to case, the first of duplicate sections or keys wins, a value enclosed
// in one pair of double or single quotes is read without them, a missing file reads as empty,
// the file is created on the first write, and a write changes one line only, keeping every
// other section, key, comment and unknown line byte for byte. A write writes the file even
// when the value is already there.
//
// Texts are UTF-8 inside the program. A file that is not valid UTF-8 is taken as GBK (the
// code page such files were written in) and values written to it are stored in GBK.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/Files.h"
#include "platform/text/Layout.h"

namespace ui {

// Longest text value a read returns, in GBK bytes; longer values are cut between characters.
inline constexpr size_t kIniValueLimit = 2047;

// An integer the way the component library converts text: optional sign and decimal digits,
// or hexadecimal digits after "0x" (or "$"); nothing else, and no value beyond `int`.
std::optional<int> TryStrToInt(std::string_view text);
// The same, raising "'%s' is not a valid integer value" for anything else.
int StrToInt(std::string_view text);

// Pure edits of INI text. `text` is the whole file; results keep its line ends (CR LF or LF).
namespace ini {
// Value of `key` in `section`, trimmed of blanks; nullopt when either is missing.
std::optional<std::string> Lookup(std::string_view text, std::string_view section,
                                  std::string_view key);
// Key names of `section` in file order, first spelling of each.
std::vector<std::string> KeysOf(std::string_view text, std::string_view section);
// `text` with `key` set to `value`: the key's line is replaced, else a line is added after the
// section's last key, else the section is added at the end.
std::string Write(std::string_view text, std::string_view section, std::string_view key,
                  std::string_view value);
// `text` without the line of `key` in `section` (unchanged when there is none).
std::string Delete(std::string_view text, std::string_view section, std::string_view key);
}  // namespace ini

// The component library's INI file, kept in `files`. Reads come from the file as it was when
// opened; each write reads the file afresh, changes its one line and replaces the file as a
// whole (os::Files::WriteWhole), so a failed write leaves the old file complete.
class IniFile {
  public:
    IniFile(os::Files& files, std::string fileName);
    // A file the user keeps a copy of: reads come from `file.path`, else from `file.shipped`
    // while the user has no copy; the first write makes the copy from the shipped file with the
    // one change, in `file.folder` made first. FileName() is the user's copy.
    IniFile(os::Files& files, const text::UserFile& file);

    const std::string& FileName() const { return fileName_; }

    // The value trimmed of blanks, without one pair of enclosing quotes; `def` when missing.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view def) const;
    // Decimal or "0x" hexadecimal; anything else gives `def`.
    int ReadInteger(std::string_view section, std::string_view key, int def) const;
    // An integer, non-zero meaning true.
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;
    // Key names of `section`, in file order.
    std::vector<std::string> ReadSection(std::string_view section) const;

    // Raises "Unable to write to %s" with the file name when the file cannot be written.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);
    void WriteBool(std::string_view section, std::string_view key, bool value);
    // Removes the key; a failure is not reported, as with the system's profile strings.
    void DeleteKey(std::string_view section, std::string_view key);

  private:
    // Replaces the file with `edit` applied to its current text; false when that failed. An
    // edit that changes nothing leaves the file alone unless `writeUnchanged`.
    template <typename Edit>
    bool Update(Edit edit, bool writeUnchanged);

    void Load(std::string text);

    struct Section {
        std::vector<std::string> keys;              // first spelling, file order
        std::map<std::string, std::string> values;  // lower-case key -> raw value
    };
    // The file's current text: the user's copy, else the shipped file.
    os::FileRead ReadCurrent() const;

    os::Files& files_;
    std::string fileName_;
    std::string shipped_;                      // read while fileName_ does not exist; empty: none
    std::string folder_;                       // made before a write; empty: none
    std::string text_;                         // file bytes as last read or written
    bool gbk_ = false;                         // the file is GBK rather than UTF-8
    std::map<std::string, Section> sections_;  // lower-case section name -> keys
};

}  // namespace ui
