// How an editor file's bytes become the editor's text and back: the characters (code page
// 437 bytes as they are, or UTF-8 taken through code page 437) and the line end it uses.
#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class FileEncoding {
    Bytes, // every byte is a code-page-437 character, as on DOS
    Utf8,  // valid UTF-8 with non-ASCII characters, each of which code page 437 has
};

struct DecodedFile {
    std::string text; // code page 437
    FileEncoding encoding = FileEncoding::Bytes;
};

// A UTF-8 file is edited through code page 437 only when that loses nothing; every other
// file is taken byte for byte.
DecodedFile DecodeFile(std::string bytes);
// The bytes to write: the text itself, or its UTF-8 form.
std::string EncodeFile(std::string_view text, FileEncoding encoding);

// The line end of the text's first line break (CR LF, LF or a CR alone); CR LF when it
// has none, as every file of the system starts out.
std::string_view LineEndOf(std::string_view text);
// The text with each of its line breaks (CR LF, LF, a CR alone) turned into lineEnd.
std::string WithLineEnds(std::string_view text, std::string_view lineEnd);

// The character column that a byte column of a UTF-8 line names: the number of characters
// that begin before it. Columns beyond the line's end count one a column.
int CharColumnOfUtf8(std::string_view utf8Line, int byteColumn);

} // namespace platform
