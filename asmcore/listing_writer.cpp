#include "asmcore/listing_writer.h"

#include "asmcore/core_state.h"
#include "common/hex_text.h"

#include <charconv>

namespace asmcore {

namespace {

constexpr std::size_t PrefixWidth = 22;
constexpr std::size_t NumberWidth = 7;

// Every listing line is built in this one buffer, which keeps its room from line to line.
std::string Line;

void AppendAddressAndWord(unsigned address, unsigned word) {
    common::AppendHex4(Line, address);
    Line += ' ';
    common::AppendBin14(Line, word);
}

void AppendPrefix() {
    switch (ListPrefix) {
    case ListPrefixKind::PrefixBlank:
        break;
    case ListPrefixKind::PrefixAddress:
        common::AppendHex4(Line, LocationCounter);
        break;
    case ListPrefixKind::PrefixValue:
        Line += "= ";
        common::AppendHex4(Line, static_cast<std::uint32_t>(ListValue) & 0xFFFF);
        break;
    }
    Line.resize(PrefixWidth, ' ');
}

void AppendLineNumberField(std::string& text, int lineNumber, int includeDepth) {
    char digits[12];
    auto end = std::to_chars(digits, digits + sizeof digits, lineNumber).ptr;
    std::size_t length = static_cast<std::size_t>(end - digits);
    std::size_t start = text.size();
    if (length < NumberWidth) text.append(NumberWidth - length, ' ');
    text.append(digits, length);
    if (includeDepth != 0) text[start] = '+';
}

} // namespace

std::string LineNumberField(int lineNumber, int includeDepth) {
    std::string field;
    AppendLineNumberField(field, lineNumber, includeDepth);
    return field;
}

void ListLine() {
    Line.clear();
    if (LineWordCount >= 1)
        AppendAddressAndWord(LocationCounter, LineWords[1]);
    else
        AppendPrefix();
    AppendLineNumberField(Line, ListedLineNumber, ListedIncludeDepth);
    Line += "  ";
    Line += LineText;
    Line += "\r\n";
    Hooks.WriteListing(Line);
    for (unsigned i = 2; i <= LineWordCount; ++i) {
        Line.clear();
        AppendAddressAndWord(LocationCounter + i - 1, LineWords[i]);
        Line += "\r\n";
        Hooks.WriteListing(Line);
    }
}

} // namespace asmcore
