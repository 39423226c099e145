// Reading and writing an editor's file byte for byte, with the backup rule.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

enum class ReadResult { Ok, Missing, TooLarge, Failed };
enum class WriteResult { Ok, CreateFailed, WriteFailed, BackupFailed };

// Missing when the name does not exist; Failed for anything but a regular file (a FIFO or
// a device is never waited on); TooLarge for more bytes than any editor text can come from.
ReadResult ReadEditorFile(const std::string& name, std::string& text);

// The name's directory and base name with the extension ".BAK".
std::string BackupName(const std::string& name);

// Replaces the file safely: on any failure it stays exactly as it was. With backup, the
// previous version is kept as its BackupName (a file that is its own backup name excepted).
// A file that may not be written, or is no regular file, gives CreateFailed.
WriteResult WriteEditorFile(const std::string& name, std::string_view text, bool backup);

// What a file on disk looked like, to tell whether another program changed it.
struct DiskStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    friend bool operator==(const DiskStamp&, const DiskStamp&) = default;
};
DiskStamp StampOf(const std::string& name);

} // namespace platform
