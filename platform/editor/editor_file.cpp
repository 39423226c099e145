#include "editor_file.h"

#include "common/file_name.h"
#include "common/safe_replace.h"
#include "edit_buffer.h"

#include <cerrno>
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

private:
    int fd_;
};

// A UTF-8 file holds up to three bytes for each of the editor's characters.
constexpr std::size_t MaxFileBytes = 3 * EditBuffer::MaxSize;

} // namespace

ReadResult ReadEditorFile(const std::string& name, std::string& text) {
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    Descriptor file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return ReadResult::Failed;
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
        if (bytes.size() > MaxFileBytes) return ReadResult::TooLarge;
    }
    text = std::move(bytes);
    return ReadResult::Ok;
}

std::string BackupName(const std::string& name) {
    return common::SplitFileName(name, "").Beside(".BAK");
}

WriteResult WriteEditorFile(const std::string& name, std::string_view text, bool backup) {
    std::string backupName = BackupName(name);
    if (!backup || backupName == name) backupName.clear();
    switch (common::ReplaceFileSafely(name, text, backupName)) {
    case common::ReplaceResult::Ok:
        return WriteResult::Ok;
    case common::ReplaceResult::TargetNotWritable:
    case common::ReplaceResult::CreateFailed:
        return WriteResult::CreateFailed;
    case common::ReplaceResult::WriteFailed:
        return WriteResult::WriteFailed;
    case common::ReplaceResult::BackupFailed:
        return WriteResult::BackupFailed;
    }
    return WriteResult::WriteFailed;
}

DiskStamp StampOf(const std::string& name) {
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0) return {};
    return {true, static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

} // namespace platform
