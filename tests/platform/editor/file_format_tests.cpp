// An editor file's bytes as the editor's text and back: encodings and line ends.
#include "platform/editor/file_format.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(FileFormat, OnlyUtf8ThatCodePage437HoldsWholeIsConverted) {
    struct Case {
        const char* what;
        std::string bytes;
        FileEncoding encoding;
        std::string text; // for Utf8; Bytes keep the bytes
    };
    const Case cases[] = {
        {"umlauts", "; Z\xC3\xA4hler \xC3\x96l \xC3\x9F\r\n", FileEncoding::Utf8,
         "; Z\x84hler \x99l \xE1\r\n"},
        {"box and greek", "\xE2\x95\x94 \xCE\xB1 \xC2\xA0", FileEncoding::Utf8, "\xC9 \xE0 \xFF"},
        {"ASCII only", "  NOP\n", FileEncoding::Bytes, {}},
        {"code page 437 bytes", "; Z\x84hler\r\n", FileEncoding::Bytes, {}},
        {"a character code page 437 lacks", "; \xE2\x82\xAC \xC3\xA4", FileEncoding::Bytes, {}},
        {"a control glyph is no character", "\xE2\x98\xBA \xC3\xA4", FileEncoding::Bytes, {}},
        {"overlong", "\xC1\xA4 \xC3\xA4", FileEncoding::Bytes, {}},
        {"surrogate", "\xED\xA0\x80 \xC3\xA4", FileEncoding::Bytes, {}},
        {"cut off at the end", "\xC3\xA4\xC3", FileEncoding::Bytes, {}},
        {"stray continuation byte", "\xC3\xA4\xA4", FileEncoding::Bytes, {}},
    };
    for (const Case& c : cases) {
        DecodedFile file = DecodeFile(c.bytes);
        EXPECT_EQ(file.encoding, c.encoding) << c.what;
        EXPECT_EQ(file.text, c.encoding == FileEncoding::Utf8 ? c.text : c.bytes) << c.what;
        EXPECT_EQ(EncodeFile(file.text, file.encoding), c.bytes) << c.what;
    }
}

TEST(FileFormat, TheLineEndOfTheFirstBreakAndCrLfWithout) {
    EXPECT_EQ(LineEndOf("a\nb\r\n"), "\n");
    EXPECT_EQ(LineEndOf("a\r\nb\n"), "\r\n");
    EXPECT_EQ(LineEndOf("a\rb"), "\r");
    EXPECT_EQ(LineEndOf("no break"), "\r\n");
    EXPECT_EQ(LineEndOf(""), "\r\n");
    EXPECT_EQ(WithLineEnds("a\r\nb\nc\rd\n\r", "\n"), "a\nb\nc\nd\n\n");
    EXPECT_EQ(WithLineEnds("a\nb\r\n", "\r\n"), "a\r\nb\r\n");
}

TEST(FileFormat, AByteColumnNamesTheCharacterItsBytesBelongTo) {
    const std::string line = "\xC3\xA4 x\xE2\x95\x94y"; // "ä x╔y"
    const std::pair<int, int> columns[] = {{0, 0}, {2, 1}, {3, 2},  {4, 3},
                                           {7, 4}, {8, 5}, {10, 7}, {1, 1}};
    for (auto [bytes, characters] : columns)
        EXPECT_EQ(CharColumnOfUtf8(line, bytes), characters) << bytes;
}

} // namespace
} // namespace platform
