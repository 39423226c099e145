#include "asmcore/core_state.h"

#include "asmcore/symbols.h"

namespace asmcore {

namespace {

bool NoLine() {
    return false;
}
void NoRewind() {}
void NoPush(const std::string&, std::int16_t) {}
std::int16_t NoPop() {
    return 0;
}
void NoOutput(const std::string&) {}

constexpr AsmHooks DefaultHooks = {NoLine, NoRewind, NoPush, NoPop, NoOutput, NoOutput};

} // namespace

AsmHooks Hooks = DefaultHooks;
void (*LineWordsPlaced)(std::uint16_t address, std::uint16_t wordCount) = nullptr;
std::string LineText;
std::int16_t LineColumn = 1;
std::int16_t LineNumber = 0;
std::string ErrorText;
std::int16_t IncludeDepth = 0;
SymbolRecord* SymbolList = nullptr;

std::uint16_t LocationCounter = 0;
bool EndReached = false;

std::string LineLabel;
std::string Mnemonic;
SymbolKind LabelKind = SymbolKind::Code;
std::int32_t LabelValue = 0;
std::array<std::int16_t, 4> OperandColumn{};
std::uint16_t OperandCount = 0;
std::uint16_t EntryIndex = 0;
std::uint16_t LineWordCount = 0;
std::array<std::uint16_t, MaxLineWords + 1> LineWords{};
ListPrefixKind ListPrefix = ListPrefixKind::PrefixBlank;
std::int32_t ListValue = 0;
char CurrentChar = '\0';
std::int16_t ListedLineNumber = 0;
std::int16_t ListedIncludeDepth = 0;

void SetErrorText(std::string_view message) {
    ErrorText.assign(message.substr(0, MaxErrorLength));
}

void InitCore() {
    Hooks = DefaultHooks;
    ClearSymbols();
}

} // namespace asmcore
