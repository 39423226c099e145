#include "asmcore/listing_writer.h"

#include "asmcore/core_state.h"
#include "common/hex_text.h"

namespace asmcore {

namespace {

constexpr std::size_t PrefixWidth = 22;

std::string AddressAndWord(unsigned address, unsigned word) {
    return common::Hex4(address) + ' ' + common::Bin14(word);
}

std::string Prefix() {
    std::string prefix;
    switch (ListPrefix) {
    case ListPrefixKind::PrefixBlank:
        break;
    case ListPrefixKind::PrefixAddress:
        prefix = common::Hex4(LocationCounter);
        break;
    case ListPrefixKind::PrefixValue:
        prefix = "= " + common::Hex4(static_cast<std::uint32_t>(ListValue) & 0xFFFF);
        break;
    }
    prefix.resize(PrefixWidth, ' ');
    return prefix;
}

} // namespace

std::string LineNumberField(int lineNumber, int includeDepth) {
    std::string number = std::to_string(lineNumber);
    std::string field = number.size() >= 7 ? number : std::string(7 - number.size(), ' ') + number;
    if (includeDepth != 0) field[0] = '+';
    return field;
}

void ListLine() {
    std::string line =
        LineWordCount >= 1 ? AddressAndWord(LocationCounter, LineWords[1]) : Prefix();
    line += LineNumberField(ListedLineNumber, ListedIncludeDepth);
    line += "  ";
    line += LineText;
    line += "\r\n";
    Hooks.WriteListing(line);
    for (unsigned i = 2; i <= LineWordCount; ++i)
        Hooks.WriteListing(AddressAndWord(LocationCounter + i - 1, LineWords[i]) + "\r\n");
}

} // namespace asmcore
