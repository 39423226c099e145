#include "asmcore/scanner.h"

#include "asmcore/core_state.h"
#include "asmcore/messages.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace asmcore {

namespace {

// Everything but quotes, "," and ";".
constexpr std::array<bool, 256> PlainOperandChars = [] {
    std::array<bool, 256> table{};
    for (int ch = 0; ch < 256; ++ch)
        table[static_cast<std::size_t>(ch)] = ch != '\'' && ch != '"' && ch != ',' && ch != ';';
    return table;
}();

} // namespace

bool IsUpperCaseOf(std::string_view text, std::string_view upperName) {
    if (text.size() != upperName.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (UpperCase(text[i]) != upperName[i]) return false;
    return true;
}

namespace {

// The first character at or after at that is not blank, or the line's end: eight characters
// at a time, where a byte above 32 has its top bit set either by itself or once 95 is added to
// its low seven bits, which carries into no other byte.
std::size_t BlanksEnd(std::string_view line, std::size_t at) {
    constexpr std::uint64_t lowSeven = 0x7F7F7F7F7F7F7F7Fu;
    constexpr std::uint64_t plus95 = 0x5F5F5F5F5F5F5F5Fu;
    constexpr std::uint64_t topBits = 0x8080808080808080u;
    if constexpr (std::endian::native == std::endian::little) {
        for (; at + 8 <= line.size(); at += 8) {
            std::uint64_t bytes = 0;
            std::memcpy(&bytes, line.data() + at, 8);
            std::uint64_t notBlank = (((bytes & lowSeven) + plus95) | bytes) & topBits;
            if (notBlank != 0) return at + static_cast<std::size_t>(std::countr_zero(notBlank)) / 8;
        }
    }
    while (at < line.size() && IsBlank(line[at]))
        ++at;
    return at;
}

} // namespace

void SkipBlankRun() {
    LineColumn =
        static_cast<std::int16_t>(BlanksEnd(LineText, static_cast<std::size_t>(LineColumn)) + 1);
}

namespace {

// The end of the run of plain operand characters from index from on, at most up to limit.
std::size_t PlainRunEnd(std::string_view line, std::size_t from, std::size_t limit) {
    while (from < limit && PlainOperandChars[static_cast<unsigned char>(line[from])])
        ++from;
    return from;
}

// The length of the run of identifier characters at index first, at most 32.
std::size_t IdentifierRun(std::string_view line, std::size_t first) {
    std::size_t limit = std::min(line.size() - first, MaxIdentifier);
    std::size_t taken = 0;
    while (taken < limit && IsIdentChar(line[first + taken]))
        ++taken;
    return taken;
}

bool IdentifierFits(std::size_t taken) {
    if (taken < MaxIdentifier) return true;
    SetErrorText(messages::IdentifierTooLong);
    return false;
}

} // namespace

namespace {

// A first word whose parts stand apart in the line.
constinit thread_local std::array<char, MaxIdentifier> JoinedFirstWord{};

} // namespace

bool ReadIdentifier(std::string_view& word) {
    SkipBlanks();
    const std::string_view line = LineText;
    auto first = static_cast<std::size_t>(LineColumn - 1);
    std::size_t taken = 0;
    word = {};
    if (first < line.size()) {
        taken = IdentifierRun(line, first);
        word = line.substr(first, taken);
        LineColumn = static_cast<std::int16_t>(LineColumn + taken);
    }
    return IdentifierFits(taken);
}

bool ReadFirstWord(std::string_view& word) {
    const std::string_view line = LineText;
    auto first = static_cast<std::size_t>(LineColumn - 1);
    ++LineColumn;
    // Mostly the identifier follows the first character at once: the word is one piece.
    if (first + 1 < line.size() && !IsBlank(line[first + 1])) {
        std::size_t taken = IdentifierRun(line, first + 1);
        word = line.substr(first, 1 + std::min(taken, MaxIdentifier - 1));
        LineColumn = static_cast<std::int16_t>(LineColumn + taken);
        return IdentifierFits(taken);
    }
    std::string_view rest;
    bool fits = ReadIdentifier(rest);
    if (rest.empty()) {
        word = line.substr(first, 1);
    } else {
        JoinedFirstWord[0] = line[first];
        std::size_t kept = std::min(rest.size(), MaxIdentifier - 1);
        std::copy_n(rest.data(), kept, JoinedFirstWord.data() + 1);
        word = {JoinedFirstWord.data(), 1 + kept};
    }
    return fits;
}

std::string_view ReadOperand(int maxLength) {
    const std::string_view line = LineText;
    auto at = static_cast<std::size_t>(LineColumn - 1); // the index at LineColumn
    if (at >= line.size()) {
        if (maxLength < 1) SetErrorText(messages::OperandTooLong);
        return {};
    }
    const std::size_t start = at;
    auto textTo = [&](std::size_t end) { return line.substr(start, end - start); };
    int counter = 1;
    while (true) {
        // A run of characters other than quotes, "," and ";", as far as the count allows.
        auto room = static_cast<std::size_t>(counter <= maxLength ? maxLength - counter + 1 : 0);
        std::size_t limit = std::min(line.size(), at + room);
        std::size_t from = at;
        at = PlainRunEnd(line, from, limit);
        counter += static_cast<int>(at - from);
        LineColumn = static_cast<std::int16_t>(at + 1);
        if (counter > maxLength) {
            SetErrorText(messages::OperandTooLong);
            return textTo(at);
        }
        if (at >= line.size()) return textTo(at);
        char quote = line[at];
        if (quote == ',') {
            ++LineColumn;
            return textTo(at);
        }
        if (quote == ';') return textTo(at);
        ++at;
        // The opening quote is not counted; everything up to and with the closing one is.
        char taken = '\0';
        while (taken != quote) {
            if (at >= line.size()) {
                LineColumn = static_cast<std::int16_t>(at + 1);
                SetErrorText(messages::StringNotClosed);
                return textTo(at);
            }
            taken = line[at];
            if (++counter > maxLength) {
                LineColumn = static_cast<std::int16_t>(at + 1);
                SetErrorText(messages::StringTooLong);
                return textTo(at + 1);
            }
            ++at;
        }
    }
}

namespace {

// Takes an operand of up to 63 characters without quotes that starts at LineColumn, as
// ReadOperand(64) takes it; false, with LineColumn unchanged, for any other operand.
bool TakePlainOperand() {
    const std::string_view line = LineText;
    auto at = static_cast<std::size_t>(LineColumn - 1);
    std::size_t limit = std::min(line.size(), at + 63);
    std::size_t end = PlainRunEnd(line, at, limit);
    if (end == line.size()) {
        LineColumn = static_cast<std::int16_t>(end + 1);
        return true;
    }
    if (end == at || end == limit) return false;
    if (line[end] == ';') {
        LineColumn = static_cast<std::int16_t>(end + 1);
        return true;
    }
    if (line[end] != ',') return false;
    LineColumn = static_cast<std::int16_t>(end + 2);
    return true;
}

} // namespace

void SplitOperands() {
    for (int k = 1; k <= 3; ++k) {
        SkipBlanks();
        OperandColumn[k] = LineColumn;
        if (!WithinLine() || CharAtColumn() == ';') continue;
        if (!TakePlainOperand() && ReadOperand(64).empty()) {
            SetErrorText(messages::EmptyOperand);
            return;
        }
        ++OperandCount;
    }
    if (WithinLine() && CharAtColumn() != ';') OperandCount = ManyOperands;
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace asmcore
