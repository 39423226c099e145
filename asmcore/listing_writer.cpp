#include "asmcore/listing_writer.h"

#include "asmcore/core_state.h"
#include "common/hex_text.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace asmcore {

namespace {

constexpr std::size_t PrefixWidth = 22; // also the width of an address and its word
constexpr std::size_t NumberWidth = 7;
constexpr std::size_t LineEndWidth = 2;

// Every listing line is built in this buffer; the first line of a source line is the
// longest.
constinit thread_local std::array<char, PrefixWidth + NumberWidth + 2 + MaxLineText + LineEndWidth>
    Line{};

char* PutLineEnd(char* out) {
    out[0] = '\r';
    out[1] = '\n';
    return out + LineEndWidth;
}

char* PutAddressAndWord(char* out, unsigned address, unsigned word) {
    out = common::PutHex4(out, address);
    *out++ = ' ';
    return common::PutBin14(out, word);
}

char* PutPrefix(char* out) {
    std::memset(out, ' ', PrefixWidth);
    switch (ListPrefix) {
    case ListPrefixKind::PrefixBlank:
        break;
    case ListPrefixKind::PrefixAddress:
        common::PutHex4(out, LocationCounter);
        break;
    case ListPrefixKind::PrefixValue:
        out[0] = '=';
        common::PutHex4(out + 2, static_cast<std::uint32_t>(ListValue) & 0xFFFF);
        break;
    }
    return out + PrefixWidth;
}

// "00" to "99", so that a line number takes one division for every two digits.
constexpr auto DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Right-aligned in its field; a 16-bit number takes at most six of its seven places.
char* PutLineNumberField(char* out, std::int16_t lineNumber, int includeDepth) {
    std::memset(out, ' ', NumberWidth);
    unsigned magnitude = static_cast<unsigned>(lineNumber < 0 ? -lineNumber : lineNumber);
    char* digit = out + NumberWidth;
    for (; magnitude >= 10; magnitude /= 100) {
        digit -= 2;
        std::memcpy(digit, &DigitPairs[2 * (magnitude % 100)], 2);
    }
    if (magnitude != 0 || digit == out + NumberWidth) *--digit = static_cast<char>('0' + magnitude);
    if (lineNumber < 0) *--digit = '-';
    if (includeDepth != 0) out[0] = '+';
    return out + NumberWidth;
}

// Each listing line goes to the hook in a call of its own.
void WriteLine(const char* end) {
    Hooks.WriteListing({Line.data(), static_cast<std::size_t>(end - Line.data())});
}

} // namespace

std::string LineNumberField(std::int16_t lineNumber, int includeDepth) {
    std::string field(NumberWidth, ' ');
    PutLineNumberField(field.data(), lineNumber, includeDepth);
    return field;
}

void ListLine() {
    char* out = Line.data();
    if (LineWordCount >= 1)
        out = PutAddressAndWord(out, LocationCounter, LineWords[1]);
    else
        out = PutPrefix(out);
    out = PutLineNumberField(out, ListedLineNumber, ListedIncludeDepth);
    *out++ = ' ';
    *out++ = ' ';
    std::size_t textLength = std::min(LineText.size(), MaxLineText);
    out = std::copy_n(LineText.data(), textLength, out);
    WriteLine(PutLineEnd(out));
    for (unsigned i = 2; i <= LineWordCount; ++i)
        WriteLine(
            PutLineEnd(PutAddressAndWord(Line.data(), LocationCounter + i - 1, LineWords[i])));
}

} // namespace asmcore
