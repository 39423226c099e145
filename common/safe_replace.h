// Replacing a file so that its name always stands for a complete version of it.
#pragma once

#include <string>
#include <string_view>

namespace common {

enum class ReplaceResult {
    Ok,
    TargetNotWritable, // the file exists but may not be written, or is no regular file
    CreateFailed,      // the temporary file could not be created
    WriteFailed,       // writing, syncing or renaming the temporary file failed
    BackupFailed,      // the old version could not be kept as the backup
};

// Writes content to a temporary file beside target (temp, or a fresh hidden name when temp
// is empty) and flushes it to disk; only then keeps the old target as backup (unless backup
// is empty: a hard link, or a copy where links fail) and renames the temporary file over
// target. A symbolic link is written through: the file it points to is replaced and the
// link stays. The new file keeps the old one's permissions. On any failure the temporary
// file is removed and target is left as it was.
ReplaceResult ReplaceFileSafely(const std::string& target, std::string_view content,
                                const std::string& backup = {}, const std::string& temp = {});

} // namespace common
