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

constinit thread_local AsmHooks Hooks = DefaultHooks;
MainSourceMarks SourceMarks{};
void (*LineWordsPlaced)(std::uint16_t address, std::uint16_t wordCount) = nullptr;
constinit thread_local std::string_view LineText;
constinit thread_local std::int16_t LineColumn = 1;
constinit thread_local std::int16_t LineNumber = 0;
thread_local std::string ErrorText;
constinit thread_local std::int16_t IncludeDepth = 0;
SymbolRecord* SymbolList = nullptr;

constinit thread_local std::uint16_t LocationCounter = 0;
constinit thread_local bool EndReached = false;
constinit thread_local std::uint32_t MainLinesRead = 0;

thread_local std::string LineLabel;
constinit thread_local std::string_view Mnemonic;
constinit thread_local SymbolKind LabelKind = SymbolKind::Code;
constinit thread_local std::int32_t LabelValue = 0;
constinit thread_local std::array<std::int16_t, 4> OperandColumn{};
constinit thread_local std::uint16_t OperandCount = 0;
constinit thread_local std::uint16_t EntryIndex = 0;
constinit thread_local std::uint16_t LineWordCount = 0;
constinit thread_local std::array<std::uint16_t, MaxLineWords + 1> LineWords{};
constinit thread_local ListPrefixKind ListPrefix = ListPrefixKind::PrefixBlank;
constinit thread_local std::int32_t ListValue = 0;
constinit thread_local char CurrentChar = '\0';
constinit thread_local std::int16_t ListedLineNumber = 0;
constinit thread_local std::int16_t ListedIncludeDepth = 0;

namespace {

thread_local std::string ErrorFileName; // the file name within ErrorText, empty when it names none

// The strings of the main thread are made before main runs.
const bool MainThreadStrings = (PrepareThreadState(), true);

} // namespace

void PrepareThreadState() {
    // Its first use on a thread makes every string of this unit for that thread: being this
    // unit's own, it goes through this unit's making of them, where a use of one of the others
    // here may go through another unit's, which leaves them to this one.
    ErrorFileName.clear();
    ErrorText.clear();
    LineLabel.clear();
}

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
    SourceMarks = {};
    ClearSymbols();
}

} // namespace asmcore
