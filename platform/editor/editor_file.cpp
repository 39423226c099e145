#include "editor_file.h"

#include "common/file_name.h"
#include "edit_buffer.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

} // namespace

ReadResult ReadEditorFile(const std::string& name, std::string& text) {
    Descriptor file(::open(name.c_str(), O_RDONLY));
    if (file.Get() < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    std::string bytes;
    char chunk[8192];
    for (;;) {
        ssize_t count = ::read(file.Get(), chunk, sizeof chunk);
        if (count < 0) {
            if (errno == EINTR) continue;
            return ReadResult::Failed;
        }
        if (count == 0) break;
        bytes.append(chunk, static_cast<std::size_t>(count));
        if (bytes.size() > EditBuffer::MaxSize) return ReadResult::TooLarge;
    }
    text = std::move(bytes);
    return ReadResult::Ok;
}

std::string BackupName(const std::string& name) {
    common::FileNameParts parts = common::SplitFileName(name, "");
    return parts.Directory + parts.BaseName + ".BAK";
}

WriteResult WriteEditorFile(const std::string& name, std::string_view text, bool backup) {
    struct stat old {};
    bool exists = ::stat(name.c_str(), &old) == 0;
    // Read-only by its mode bits as well, which do not stop root.
    bool readOnly = ::access(name.c_str(), W_OK) != 0 || (old.st_mode & 0222) == 0;
    if (exists && readOnly) return WriteResult::CreateFailed;
    std::string backupName = BackupName(name);
    bool backedUp = false;
    if (backup && exists && S_ISREG(old.st_mode) && backupName != name) {
        std::remove(backupName.c_str());
        backedUp = std::rename(name.c_str(), backupName.c_str()) == 0;
    }
    Descriptor file(::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666));
    if (file.Get() < 0) return WriteResult::CreateFailed;
    // The new file keeps the permissions of the one it replaces.
    if (backedUp) ::fchmod(file.Get(), old.st_mode & 07777);
    for (std::size_t done = 0; done < text.size();) {
        ssize_t count = ::write(file.Get(), text.data() + done, text.size() - done);
        if (count < 0) {
            if (errno == EINTR) continue;
            return WriteResult::WriteFailed;
        }
        done += static_cast<std::size_t>(count);
    }
    return file.Close() ? WriteResult::Ok : WriteResult::WriteFailed;
}

} // namespace platform
