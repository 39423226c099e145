#include "common/safe_replace.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace common {

namespace {

namespace fs = std::filesystem;

constexpr int MaxLinkDepth = 40;

// The file a name finally stands for, following symbolic links (also dangling ones).
std::string ResolveLinks(const std::string& name) {
    fs::path path = name;
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        std::error_code error;
        if (!fs::is_symlink(path, error)) break;
        fs::path next = fs::read_symlink(path, error);
        if (error) break;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path.string();
}

// Root may write anything, so a file without any write bit counts as read-only as well.
bool MayWrite(const std::string& name, const struct stat& info) {
    return faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) == 0 && (info.st_mode & 0222) != 0;
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        ssize_t count = ::write(fd, content.data(), content.size());
        if (count < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// A hard link keeps the old file as it is; where links are not supported, a copy does.
bool KeepBackup(const std::string& target, const std::string& backup) {
    std::remove(backup.c_str());
    std::error_code error;
    fs::create_hard_link(target, backup, error);
    if (!error) return true;
    return fs::copy_file(target, backup, error) && !error;
}

// The new name of the directory entry reaches the disk too.
void SyncDirectoryOf(const std::string& name) {
    fs::path directory = fs::path(name).parent_path();
    int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

int CreateTemp(const std::string& target, const std::string& temp, std::string& tempName) {
    if (!temp.empty()) {
        tempName = temp;
        return ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    }
    fs::path path = target;
    tempName = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    // mkstemp makes the file private; a new file gets the usual permissions.
    if (fd >= 0) {
        mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    return fd;
}

} // namespace

ReplaceResult ReplaceFileSafely(const std::string& target, std::string_view content,
                                const std::string& backup, const std::string& temp) {
    std::string real = ResolveLinks(target);
    struct stat old {};
    bool exists = ::stat(real.c_str(), &old) == 0;
    if (exists && (!S_ISREG(old.st_mode) || !MayWrite(real, old)))
        return ReplaceResult::TargetNotWritable;
    std::string tempName;
    int fd = CreateTemp(real, temp, tempName);
    if (fd < 0) return ReplaceResult::CreateFailed;
    if (exists) {
        ::fchmod(fd, old.st_mode & 07777);
        // Only root may give the file away; otherwise the saver owns it.
        [[maybe_unused]] int owned = ::fchown(fd, old.st_uid, old.st_gid);
    }
    bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written) {
        std::remove(tempName.c_str());
        return ReplaceResult::WriteFailed;
    }
    if (exists && !backup.empty() && !KeepBackup(real, backup)) {
        std::remove(tempName.c_str());
        return ReplaceResult::BackupFailed;
    }
    if (std::rename(tempName.c_str(), real.c_str()) != 0) {
        std::remove(tempName.c_str());
        return ReplaceResult::WriteFailed;
    }
    SyncDirectoryOf(real);
    return ReplaceResult::Ok;
}

} // namespace common
