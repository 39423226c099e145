#include "ide/config/safe_replace.h"

#include "common/dos_text_file.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace ide::config {

namespace {

bool MayWrite(const std::string& name) {
    return faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) == 0;
}

bool SyncToDisk(const std::string& name) {
    int fd = open(name.c_str(), O_RDONLY);
    if (fd < 0) return false;
    bool synced = fsync(fd) == 0;
    return close(fd) == 0 && synced;
}

// A hard link keeps the old file as it is; where links are not supported, a copy does.
bool KeepBackup(const std::string& target, const std::string& backup) {
    std::remove(backup.c_str());
    std::error_code error;
    std::filesystem::create_hard_link(target, backup, error);
    if (!error) return true;
    return std::filesystem::copy_file(target, backup, error) && !error;
}

} // namespace

bool ReplaceFileSafely(const std::string& target, const std::string& temp,
                       const std::string& backup, std::string_view content) {
    if (!MayWrite(target)) return false;
    common::DosFileWriter writer;
    if (!writer.Create(temp)) return false;
    bool written = writer.Write(content);
    if (!writer.Close() || !written || !SyncToDisk(temp)) {
        std::remove(temp.c_str());
        return false;
    }
    if ((backup.empty() || KeepBackup(target, backup)) &&
        std::rename(temp.c_str(), target.c_str()) == 0)
        return true;
    std::remove(temp.c_str());
    return false;
}

} // namespace ide::config
