// DOS text files: lines end at CR LF, LF or a lone CR; a Ctrl-Z ends the file.
#pragma once

#include <cerrno>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace common {

inline constexpr std::size_t MaxLineLength = 255;
inline constexpr char CtrlZ = 0x1A; // ends a text file

// The error of an Open on a FIFO, a device or a socket: only regular files are read.
inline constexpr int NotARegularFile = EINVAL;

// A text file opened for reading, one line at a time. Its bytes are read at once, at the
// first look at them, and kept: opening the same unchanged file again reads nothing.
class DosTextReader {
public:
    DosTextReader() = default;
    DosTextReader(const DosTextReader&) = delete;
    DosTextReader& operator=(const DosTextReader&) = delete;
    ~DosTextReader() { Close(); }

    // Opens the named regular file from its first line; false (with Error() set) when it
    // cannot. An empty name is never opened, and the open itself never blocks.
    bool Open(const std::string& name);
    void Close();
    bool IsOpen() const { return open_; }

    // True at the physical end or at a Ctrl-Z.
    bool AtEnd() { return loaded_ ? AtEndOfBytes() : !open_ || !Load() || AtEndOfBytes(); }
    // Reads the next line without its end, at most 255 characters; the rest is skipped.
    // At the end the line is empty. False when a read error occurred (Error() tells which).
    bool ReadLine(std::string& line);
    // AtEnd and ReadLine in one, the line a view of the bytes read, which stay until the
    // reader is opened again or closed: false at the end and after a read error, the line
    // empty.
    bool NextLine(std::string_view& line);

    // Where the next line starts in the bytes read, and how many times bytes were read into
    // the reader: a position stands for the same line while the count stays the same.
    std::size_t Position() const { return position_; }
    std::uint32_t Loads() const { return loads_; }
    // Goes on from a position that Position() gave since the last load.
    void SeekTo(std::size_t position) { position_ = position; }
    // NextLine from position on, which it moves past the line, leaving the reader as it is:
    // any number of threads may read the loaded bytes at once while the reader is not opened
    // or closed.
    bool LineAt(std::size_t& position, std::string_view& line) const;
    // The position of the first line that starts at or after position, or Size(): the
    // lines there are, as NextLine reads them, are the same from either.
    std::size_t LineStartFrom(std::size_t position) const;
    // The number of bytes read.
    std::size_t Size() const { return size_; }
    // Whether text stands in the bytes read (a line that NextLine or LineAt gave).
    bool Holds(std::string_view text) const;

    int Error() const { return error_; }
    const std::string& Name() const { return name_; }
    // After a failed Open: the file is there but may not or cannot be read (permissions,
    // a directory), an input/output failure rather than a missing file.
    bool CannotBeRead() const;
    // After a failed Open: nothing at all has the name.
    bool Missing() const;

private:
    // What tells one state of a file from another: a file written, replaced or given other
    // permissions since it was read differs in one of these, as far as the file system's
    // clock tells them apart.
    struct Identity {
        std::uint64_t Device = 0, Inode = 0, Size = 0;
        std::int64_t Modified = 0, Changed = 0; // nanoseconds
        bool operator==(const Identity&) const = default;
    };

    // Reads the whole file into memory; false after a read error or without the memory.
    bool Load();
    bool AtEndOfBytes(std::size_t position) const {
        return position == size_ || bytes_[position] == CtrlZ;
    }
    bool AtEndOfBytes() const { return AtEndOfBytes(position_); }
    // Takes the line at position, which is not at the end; the position after it.
    std::size_t TakeLine(std::size_t position, std::string_view& line) const;
    // The position after the CR, LF or CR LF that ends a line at that index of the bytes.
    std::size_t PastLineEnd(std::size_t at) const;
    void DropBytes();

    bool open_ = false;
    int fd_ = -1; // from Open until the bytes are read
    std::string name_;
    int error_ = 0;
    Identity identity_;
    bool loaded_ = false;
    bool reusable_ = false; // the bytes are the whole file as identity_ describes it
    std::uint32_t loads_ = 0;
    // Memory for the bytes. A large file's is taken from the system in one piece with its
    // pages made at once, so that it is not read into memory one page fault at a time (from
    // a megabyte on in huge pages); a small file's comes from the free store, without calls
    // to the system.
    struct RoomRelease {
        std::size_t Size; // of the mapping; 0 for the free store's
        void operator()(char* bytes) const;
    };
    using Room = std::unique_ptr<char[], RoomRelease>;
    static Room TakeRoom(std::size_t size); // empty when there is none

    Room bytes_; // the file, then a line end and padding for the search
    std::size_t size_ = 0;
    std::size_t position_ = 0;
};

// Binds the reader to the name and opens it; false when that fails or the name is empty.
bool OpenForRead(DosTextReader& reader, const std::string& name);

// A file created (or replaced) for writing; the caller supplies the line ends. Each Write goes
// to the system as it is: callers hand over large pieces.
class DosFileWriter {
public:
    DosFileWriter() = default;
    DosFileWriter(const DosFileWriter&) = delete;
    DosFileWriter& operator=(const DosFileWriter&) = delete;
    ~DosFileWriter();

    bool Create(const std::string& name);
    bool Write(std::string_view bytes);
    // False when the close failed.
    bool Close();
    bool IsOpen() const { return fd_ >= 0; }

    int Error() const { return error_; }
    const std::string& Name() const { return name_; }

private:
    int fd_ = -1;
    std::string name_;
    int error_ = 0;
};

} // namespace common
