#include "dos_text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {
constexpr int CtrlZ = 0x1A;
constexpr std::size_t BufferSize = 64 * 1024;

// The first CR, LF or Ctrl-Z in [begin, end), or end; each search is bounded by the last find.
const char* FindLineStop(const char* begin, const char* end) {
    const char* stop = end;
    for (int mark : {int{'\n'}, int{'\r'}, CtrlZ})
        if (const void* found = std::memchr(begin, mark, static_cast<std::size_t>(stop - begin)))
            stop = static_cast<const char*>(found);
    return stop;
}
} // namespace

bool DosTextReader::Open(const std::string& name) {
    Close();
    name_ = name;
    error_ = 0;
    if (name.empty()) {
        error_ = ENOENT;
        return false;
    }
    // Without O_NONBLOCK the open of a FIFO would wait for a writer.
    int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        return false;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0)
        error_ = errno;
    else if (S_ISDIR(info.st_mode))
        error_ = EISDIR;
    else if (!S_ISREG(info.st_mode))
        error_ = NotARegularFile;
    if (error_ == 0) file_ = fdopen(fd, "rb");
    if (file_ == nullptr) {
        if (error_ == 0) error_ = errno;
        ::close(fd);
        return false;
    }
    return true;
}

bool DosTextReader::CannotBeRead() const {
    return error_ == EACCES || error_ == EPERM || error_ == EISDIR;
}

bool DosTextReader::Missing() const {
    return error_ == ENOENT || error_ == ENOTDIR;
}

void DosTextReader::Close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    position_ = filled_ = 0;
}

int DosTextReader::Peek() {
    if (position_ == filled_) {
        if (file_ == nullptr || error_ != 0) return EOF;
        buffer_.resize(BufferSize);
        position_ = 0;
        filled_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
        if (filled_ == 0) {
            if (std::ferror(file_)) error_ = errno ? errno : EIO;
            return EOF;
        }
    }
    return static_cast<unsigned char>(buffer_[position_]);
}

bool DosTextReader::AtEnd() {
    int c = Peek();
    return c == EOF || c == CtrlZ;
}

bool DosTextReader::ReadLine(std::string& line) {
    line.clear();
    while (Peek() != EOF) {
        const char* begin = buffer_.data() + position_;
        const char* end = buffer_.data() + filled_;
        const char* stop = FindLineStop(begin, end);
        std::size_t length = static_cast<std::size_t>(stop - begin);
        line.append(begin, std::min(length, MaxLineLength - line.size()));
        position_ += length;
        if (stop == end) continue; // the line goes on in the next piece of the file
        if (*stop == CtrlZ) break;
        bool carriageReturn = *stop == '\r';
        Take();
        if (carriageReturn && Peek() == '\n') Take();
        break;
    }
    return error_ == 0;
}

bool OpenForRead(DosTextReader& reader, const std::string& name) {
    return reader.Open(name);
}

DosFileWriter::~DosFileWriter() {
    if (file_ != nullptr) std::fclose(file_);
}

bool DosFileWriter::Create(const std::string& name) {
    if (file_ != nullptr) std::fclose(file_);
    name_ = name;
    error_ = 0;
    // Without O_NONBLOCK the open of a FIFO would wait for a reader; once open, writes wait
    // again as they should.
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        error_ = errno;
        return false;
    }
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0) file_ = fdopen(fd, "wb");
    if (file_ == nullptr) {
        error_ = errno;
        ::close(fd);
        return false;
    }
    return true;
}

bool DosFileWriter::Write(std::string_view bytes) {
    if (file_ == nullptr) return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
        error_ = errno ? errno : EIO;
        return false;
    }
    return true;
}

bool DosFileWriter::Close() {
    if (file_ == nullptr) return true;
    bool ok = std::fflush(file_) == 0;
    if (!ok) error_ = errno ? errno : EIO;
    if (std::fclose(file_) != 0 && ok) {
        ok = false;
        error_ = errno ? errno : EIO;
    }
    file_ = nullptr;
    return ok;
}

} // namespace common
