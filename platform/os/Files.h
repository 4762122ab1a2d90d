#pragma once
// Files read and written whole: the settings file, the startup report. Paths are the system's
// own (UTF-8 on Linux).

#include <string>
#include <string_view>

namespace os {

struct FileRead {
    enum class Status {
        Read,     // `bytes` holds the whole file
        Missing,  // nothing at the path (nor its folder): a reader takes it as empty
        Failed,   // something is there that cannot be read as a file (a folder, no permission)
    };
    Status status = Status::Missing;
    std::string bytes;   // the file's bytes when Read; empty otherwise
    std::string reason;  // when Failed: the system's words, e.g. "Permission denied"
};

struct FileWrite {
    bool ok = false;
    std::string reason;  // when not ok: the system's words, e.g. "No space left on device"
};

class Files {
  public:
    virtual ~Files() = default;

    // The whole file at `path`, read afresh, at most its first 16 MB. Only a regular file is
    // read: a FIFO, a device or a socket in its place reads as Missing (and never blocks).
    virtual FileRead ReadWhole(const std::string& path) const = 0;

    // Replaces the file at `path` with `bytes`, or creates it. The bytes go to a new file in
    // the same folder, "<file>.~<random>.tmp", which is then renamed over `path`: a reader
    // sees the old file or the new one, never part of either, and a failed write (a full
    // disk, say) leaves the old file complete and no temporary file behind. Through a
    // symbolic link the file it points at is replaced, only when the link and that file are
    // the user's own. A file that exists keeps its permission bits and, where we may give it,
    // its owner; one we may not write is refused, as the system refuses it, and so is one
    // without any write bit (root included), one that is not a regular file, and one larger
    // than 16 MB (it was read cut short). Temporary files of our own that a killed write left
    // beside the file are removed. Where
    // the folder refuses new files but the file itself may be written, it is rewritten in
    // place instead (not atomic: there is no other way). A missing folder is not created.
    // On failure the caller raises its own error naming `path`, never the temporary file.
    virtual FileWrite WriteWhole(const std::string& path, std::string_view bytes) = 0;

    // Creates the folder at `path`, and each missing folder above it, with mode 0700 (the
    // user's own files go there); a folder that exists is left as it is. Fails when something
    // in the way is not a folder or may not be created.
    virtual FileWrite MakeFolder(const std::string& path) = 0;
};

}  // namespace os
