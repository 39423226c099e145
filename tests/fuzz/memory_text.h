// A DOS text file held in memory: lines end at CR LF, LF or a lone CR, a line keeps at most
// 255 characters and skips the rest, a Ctrl-Z ends the file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fuzz {

class MemoryTextReader {
public:
    void Open(std::string_view bytes) {
        bytes_ = bytes;
        position_ = 0;
        open_ = true;
    }
    void Close() {
        bytes_ = {};
        position_ = 0;
        open_ = false;
    }
    bool IsOpen() const { return open_; }

    bool AtEnd() const { return position_ >= bytes_.size() || bytes_[position_] == CtrlZ; }

    void ReadLine(std::string& line) {
        line.clear();
        while (!AtEnd()) {
            char c = bytes_[position_++];
            if (c == '\n') break;
            if (c == '\r') {
                if (position_ < bytes_.size() && bytes_[position_] == '\n') ++position_;
                break;
            }
            if (line.size() < MaxLine) line += c;
        }
    }

private:
    static constexpr char CtrlZ = 0x1A;
    static constexpr std::size_t MaxLine = 255;

    std::string_view bytes_;
    std::size_t position_ = 0;
    bool open_ = false;
};

} // namespace fuzz
