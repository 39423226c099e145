#include "file_format.h"

#include "common/cp437.h"

#include <algorithm>

namespace platform {

DecodedFile DecodeFile(std::string bytes) {
    std::string text;
    bool nonAscii = false;
    for (std::size_t pos = 0; pos < bytes.size();) {
        common::Utf8Char c = common::DecodeUtf8(bytes, pos);
        unsigned char byte = common::Cp437FromCodePoint(c.codePoint);
        if (c.length == 0 || (byte == 0 && c.codePoint != 0)) return {std::move(bytes)};
        nonAscii |= c.length > 1;
        text += static_cast<char>(byte);
        pos += c.length;
    }
    if (!nonAscii) return {std::move(bytes)};
    return {std::move(text), FileEncoding::Utf8};
}

std::string EncodeFile(std::string_view text, FileEncoding encoding) {
    return encoding == FileEncoding::Utf8 ? common::Cp437ToUtf8(text) : std::string(text);
}

std::string_view LineEndOf(std::string_view text) {
    std::size_t at = text.find_first_of("\r\n");
    if (at == std::string_view::npos) return "\r\n";
    if (text[at] == '\n') return "\n";
    return at + 1 < text.size() && text[at + 1] == '\n' ? "\r\n" : "\r";
}

std::string WithLineEnds(std::string_view text, std::string_view lineEnd) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += lineEnd;
        } else if (text[i] == '\n') {
            out += lineEnd;
        } else {
            out += text[i];
        }
    }
    return out;
}

int CharColumnOfUtf8(std::string_view utf8Line, int byteColumn) {
    int column = 0;
    std::size_t pos = 0;
    std::size_t end = std::min(utf8Line.size(), static_cast<std::size_t>(std::max(byteColumn, 0)));
    for (; pos < end; ++column) {
        common::Utf8Char c = common::DecodeUtf8(utf8Line, pos);
        pos += std::max<std::size_t>(c.length, 1);
    }
    return column + std::max(byteColumn - static_cast<int>(pos), 0);
}

} // namespace platform
