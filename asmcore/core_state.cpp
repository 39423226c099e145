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
void NoOutput(std::string_view) {}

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

namespace {

std::string ErrorFileName; // the file name within ErrorText, empty when it names none

} // namespace

void SetErrorText(std::string_view message) {
    ErrorText.assign(message.substr(0, MaxErrorLength));
    ErrorFileName.clear();
}

void SetErrorTextNaming(std::string_view before, std::string_view fileName,
                        std::string_view after) {
    SetErrorText(std::string(before) + std::string(fileName) + std::string(after));
    // A name the cut reached is shown as the text it became.
    if (before.size() + fileName.size() <= ErrorText.size()) ErrorFileName = fileName;
}

ErrorTextParts SplitErrorText() {
    std::string_view text = ErrorText;
    std::size_t at = ErrorFileName.empty() ? std::string_view::npos : text.find(ErrorFileName);
    if (at == std::string_view::npos) return {text, {}, {}};
    return {text.substr(0, at), text.substr(at, ErrorFileName.size()),
            text.substr(at + ErrorFileName.size())};
}

void InitCore() {
    Hooks = DefaultHooks;
    ClearSymbols();
}

} // namespace asmcore
