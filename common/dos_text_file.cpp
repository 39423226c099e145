#include "dos_text_file.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {
// The line stops are searched 32 bytes at a time, in which most lines end: each step is
// one branch.
constexpr std::size_t StopSpan = 32;
// After the file's bytes: a line end that ends every search, and room for the last step.
constexpr std::size_t Tail = 1 + StopSpan;
// The most room taken from the free store; more is mapped from the system.
constexpr std::size_t SmallRoom = 64 * 1024;
// From this much room on it is made of whole huge pages where the system has them: making
// and clearing one costs far less than the 512 pages it stands for, which pays from half a
// huge page on.
constexpr std::size_t HugePage = 2 * 1024 * 1024;
constexpr std::size_t HugeRoom = HugePage / 2;

// Bit i set where p[i] is a CR, LF or Ctrl-Z, for i from 0 to 15.
[[gnu::always_inline]] inline std::uint32_t LineStopBits(const char* p) {
#ifdef __SSE2__
    // LF (0AH) and Ctrl-Z (1AH) are the two bytes that are 1AH with bit 4 set.
    static_assert(('\n' | 0x10) == CtrlZ);
    __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    __m128i lineFeedOrCtrlZ =
        _mm_cmpeq_epi8(_mm_or_si128(bytes, _mm_set1_epi8(0x10)), _mm_set1_epi8(CtrlZ));
    __m128i stops = _mm_or_si128(lineFeedOrCtrlZ, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(stops));
#else
    std::uint32_t bits = 0;
    for (unsigned i = 0; i < 16; ++i)
        bits |= std::uint32_t{p[i] == '\n' || p[i] == '\r' || p[i] == CtrlZ} << i;
    return bits;
#endif
}

// The first CR, LF or Ctrl-Z from p on; the bytes have one at their end.
[[gnu::always_inline]] inline const char* FindLineStop(const char* p) {
    for (;; p += StopSpan) {
        std::uint32_t bits = LineStopBits(p) | LineStopBits(p + 16) << 16;
        if (bits != 0) return p + std::countr_zero(bits);
    }
}

std::int64_t Nanoseconds(const timespec& time) {
    return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}
} // namespace

bool DosTextReader::Open(const std::string& name) {
    bool mayReuse = reusable_ && name == name_;
    auto identityOf = [](const struct stat& info) {
        return Identity{static_cast<std::uint64_t>(info.st_dev),
                        static_cast<std::uint64_t>(info.st_ino),
                        static_cast<std::uint64_t>(info.st_size), Nanoseconds(info.st_mtim),
                        Nanoseconds(info.st_ctim)};
    };
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    open_ = false;
    position_ = 0;
    name_ = name;
    error_ = 0;
    if (name.empty()) {
        DropBytes();
        error_ = ENOENT;
        return false;
    }
    // The bytes read last time are this file still: a file made unreadable since has
    // another identity (its change time), so looking at it is enough.
    if (struct stat info{}; mayReuse && ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                            identityOf(info) == identity_) {
        open_ = true;
        return true;
    }
    // Without O_NONBLOCK the open of a FIFO would wait for a writer.
    int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        DropBytes();
        return false;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0)
        error_ = errno;
    else if (S_ISDIR(info.st_mode))
        error_ = EISDIR;
    else if (!S_ISREG(info.st_mode))
        error_ = NotARegularFile;
    if (error_ != 0) {
        ::close(fd);
        DropBytes();
        return false;
    }
    open_ = true;
    DropBytes();
    identity_ = identityOf(info);
    fd_ = fd;
    return true;
}

DosTextReader::Room DosTextReader::TakeRoom(std::size_t size) {
    if (size <= SmallRoom) return Room(new (std::nothrow) char[size], RoomRelease{0});
    if (size < HugeRoom) {
        void* bytes = ::mmap(nullptr, size, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (bytes == MAP_FAILED) return Room(nullptr, RoomRelease{0});
        return Room(static_cast<char*>(bytes), RoomRelease{size});
    }
    // Huge pages start at multiples of their size: a huge page more is mapped, and the parts
    // before and after the aligned room are given back.
    std::size_t span = (size + HugePage - 1) / HugePage * HugePage;
    void* mapped = ::mmap(nullptr, span + HugePage, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return Room(nullptr, RoomRelease{0});
    auto* first = static_cast<char*>(mapped);
    std::size_t before = (HugePage - reinterpret_cast<std::uintptr_t>(first) % HugePage) % HugePage;
    if (before != 0) ::munmap(first, before);
    ::munmap(first + before + span, HugePage - before);
    char* bytes = first + before;
    // Without huge pages (or the request to make the pages at once) the room is still room.
    ::madvise(bytes, span, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
    ::madvise(bytes, span, MADV_POPULATE_WRITE);
#endif
    return Room(bytes, RoomRelease{span});
}

void DosTextReader::RoomRelease::operator()(char* bytes) const {
    if (Size == 0)
        delete[] bytes;
    else
        ::munmap(bytes, Size);
}

bool DosTextReader::Load() {
    loaded_ = true;
    ++loads_;
    // One byte more than the file had: a file that has grown is read on to its end.
    std::size_t room = identity_.Size + 1;
    bytes_ = TakeRoom(room + Tail);
    while (bytes_ != nullptr) {
        if (size_ == room) {
            room *= 2;
            Room larger = TakeRoom(room + Tail);
            if (larger != nullptr) std::memcpy(larger.get(), bytes_.get(), size_);
            bytes_ = std::move(larger);
            if (bytes_ == nullptr) break;
        }
        ssize_t got = ::read(fd_, bytes_.get() + size_, room - size_);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) error_ = errno ? errno : EIO;
        if (got <= 0) break;
        size_ += static_cast<std::size_t>(got);
    }
    ::close(fd_);
    fd_ = -1;
    if (bytes_ == nullptr) error_ = ENOMEM; // a file larger than the memory there is
    if (error_ != 0) {
        size_ = 0;
        return false;
    }
    reusable_ = size_ == identity_.Size;
    bytes_[size_] = '\n';
    std::memset(bytes_.get() + size_ + 1, 0, Tail - 1);
    return true;
}

void DosTextReader::DropBytes() {
    bytes_.reset();
    size_ = position_ = 0;
    loaded_ = reusable_ = false;
}

bool DosTextReader::CannotBeRead() const {
    return error_ == EACCES || error_ == EPERM || error_ == EISDIR;
}

bool DosTextReader::Missing() const {
    return error_ == ENOENT || error_ == ENOTDIR;
}

void DosTextReader::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    open_ = false;
    DropBytes();
}

std::size_t DosTextReader::PastLineEnd(std::size_t at) const {
    ++at;
    if (bytes_[at - 1] == '\r' && at < size_ && bytes_[at] == '\n') ++at;
    return at;
}

// Inline in the readers of a line, which take one each.
[[gnu::always_inline]] inline std::size_t DosTextReader::TakeLine(std::size_t position,
                                                                  std::string_view& line) const {
    const char* begin = bytes_.get() + position;
    const char* stop = FindLineStop(begin);
    std::size_t length = static_cast<std::size_t>(stop - begin);
    line = {begin, std::min(length, MaxLineLength)};
    position += length;
    return position < size_ && *stop != CtrlZ ? PastLineEnd(position) : position;
}

bool DosTextReader::ReadLine(std::string& line) {
    std::string_view taken;
    if (!AtEnd()) position_ = TakeLine(position_, taken);
    line.assign(taken);
    return error_ == 0;
}

bool DosTextReader::NextLine(std::string_view& line) {
    if (AtEnd()) {
        line = {};
        return false;
    }
    position_ = TakeLine(position_, line);
    return true;
}

bool DosTextReader::LineAt(std::size_t& position, std::string_view& line) const {
    if (!loaded_ || AtEndOfBytes(position)) {
        line = {};
        return false;
    }
    position = TakeLine(position, line);
    return true;
}

bool DosTextReader::Holds(std::string_view text) const {
    auto at = reinterpret_cast<std::uintptr_t>(text.data());
    auto first = reinterpret_cast<std::uintptr_t>(bytes_.get());
    return bytes_ != nullptr && at >= first && at <= first + size_;
}

std::size_t DosTextReader::LineStartFrom(std::size_t position) const {
    if (position == 0 || position >= size_) return std::min(position, size_);
    // The line stop at or after the byte before: a line starts after it, or after its LF.
    const char* stop = FindLineStop(bytes_.get() + position - 1);
    auto at = static_cast<std::size_t>(stop - bytes_.get());
    if (at >= size_ || *stop == CtrlZ) return size_; // nothing after a Ctrl-Z is read
    return PastLineEnd(at);
}

bool OpenForRead(DosTextReader& reader, const std::string& name) {
    return reader.Open(name);
}

namespace {
// Without O_NONBLOCK the open of a FIFO would wait for a reader; once open, writes wait
// again as they should.
constexpr int WriteFlags = O_WRONLY | O_NONBLOCK | O_CLOEXEC;

bool SameInode(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file, created or emptied, open for writing. ext4 writes a file back as soon as the
// opening through which it was emptied is closed (auto_da_alloc), which made the close and the
// next run's emptying cost milliseconds; a regular file is therefore written through a second
// opening of its own, and written back in the system's own time, as a new file is.
int OpenEmptied(const std::string& name) {
    int emptied = ::open(name.c_str(), WriteFlags | O_CREAT | O_TRUNC, 0666);
    struct stat before {};
    if (emptied < 0 || ::fstat(emptied, &before) != 0 || !S_ISREG(before.st_mode)) return emptied;
    int fd = ::open(name.c_str(), WriteFlags);
    struct stat after {};
    if (fd >= 0 && ::fstat(fd, &after) == 0 && SameInode(before, after)) {
        ::close(emptied);
        return fd;
    }
    if (fd >= 0) ::close(fd); // the name was given to another file meanwhile
    return emptied;
}
} // namespace

DosFileWriter::~DosFileWriter() {
    if (fd_ >= 0) ::close(fd_);
}

bool DosFileWriter::Create(const std::string& name) {
    Close();
    name_ = name;
    error_ = 0;
    int fd = OpenEmptied(name);
    int flags = fd < 0 ? -1 : ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        error_ = errno;
        if (fd >= 0) ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

bool DosFileWriter::Write(std::string_view bytes) {
    if (fd_ < 0) return false;
    while (!bytes.empty()) {
        ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            error_ = written < 0 && errno != 0 ? errno : EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool DosFileWriter::Close() {
    if (fd_ < 0) return true;
    bool ok = ::close(fd_) == 0;
    if (!ok) error_ = errno ? errno : EIO;
    fd_ = -1;
    return ok;
}

} // namespace common
