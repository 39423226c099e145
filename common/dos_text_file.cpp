#include "dos_text_file.h"

#include <cerrno>

namespace common {

namespace {
constexpr int CtrlZ = 0x1A;
}

bool DosTextReader::Open(const std::string& name) {
    Close();
    name_ = name;
    error_ = 0;
    file_ = std::fopen(name.c_str(), "rb");
    if (file_ == nullptr) {
        error_ = errno;
        return false;
    }
    return true;
}

void DosTextReader::Close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
}

int DosTextReader::Peek() {
    int c = std::getc(file_);
    if (c == EOF) {
        if (std::ferror(file_)) error_ = errno ? errno : EIO;
        return EOF;
    }
    std::ungetc(c, file_);
    return c;
}

bool DosTextReader::AtEnd() {
    if (file_ == nullptr) return true;
    int c = Peek();
    return c == EOF || c == CtrlZ;
}

bool DosTextReader::ReadLine(std::string& line) {
    line.clear();
    if (file_ == nullptr) return true;
    for (;;) {
        int c = std::getc(file_);
        if (c == EOF) break;
        if (c == CtrlZ) {
            std::ungetc(c, file_);
            break;
        }
        if (c == '\n') break;
        if (c == '\r') {
            int next = std::getc(file_);
            if (next != '\n' && next != EOF) std::ungetc(next, file_);
            break;
        }
        if (line.size() < MaxLineLength) line += static_cast<char>(c);
    }
    if (std::ferror(file_)) {
        error_ = errno ? errno : EIO;
        return false;
    }
    return true;
}

bool OpenForRead(DosTextReader& reader, const std::string& name) {
    if (name.empty()) return false;
    return reader.Open(name);
}

DosFileWriter::~DosFileWriter() {
    if (file_ != nullptr) std::fclose(file_);
}

bool DosFileWriter::Create(const std::string& name) {
    if (file_ != nullptr) std::fclose(file_);
    name_ = name;
    error_ = 0;
    file_ = std::fopen(name.c_str(), "wb");
    if (file_ == nullptr) {
        error_ = errno;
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
