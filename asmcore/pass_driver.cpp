// The two pass loops, one line at a time.
#include "asmcore/assembler.h"
#include "asmcore/core_state.h"
#include "asmcore/directives.h"
#include "asmcore/encoders.h"
#include "asmcore/expression.h"
#include "asmcore/instruction_table.h"
#include "asmcore/listing_writer.h"
#include "asmcore/messages.h"
#include "asmcore/object_writer.h"
#include "asmcore/pass_lines.h"
#include "asmcore/pass_pieces.h"
#include "asmcore/scanner.h"
#include "asmcore/symbols.h"

namespace asmcore {

namespace {

// Scan: pass 1 of a line on a worker, which leaves the symbols alone; see ScanPass1Line.
enum class Pass { One, Two, Scan };

template <Pass pass> void ClearLineState() {
    LineLabel.clear();
    Mnemonic = {};
    LineWordCount = 0;
    OperandColumn.fill(0);
    OperandCount = 0;
    if constexpr (pass == Pass::Two) ListPrefix = ListPrefixKind::PrefixBlank;
    ListedLineNumber = LineNumber;
    ListedIncludeDepth = IncludeDepth;
}

// Pass 1 refuses a second definition; pass 2 checks that the label kept its address.
template <Pass pass> bool CheckLabel() {
    if constexpr (pass == Pass::One) {
        if (LookUpSymbol(LineLabel) == nullptr) return true;
        SetErrorText(messages::DuplicateLabel);
        return false;
    } else {
        const SymbolRecord* symbol = FindSymbol(LineLabel);
        if (symbol == nullptr) return false; // FindSymbol left "Marke nicht gefunden"
        if (symbol->kind == SymbolKind::Code &&
            symbol->value != static_cast<std::int32_t>(LocationCounter)) {
            SetErrorText(messages::PhaseError);
            return false;
        }
        return true;
    }
}

// The line's last word must lie within program memory, or later code would overlay the
// words at address 0 once the object addresses wrap.
bool WordsFitProgramMemory() {
    if (LineWordCount == 0 || LocationCounter + LineWordCount - 1 <= LastProgramAddress)
        return true;
    SetErrorText(messages::BeyondProgramMemory);
    return false;
}

// DefineEqu with the symbols stood in for. A value that names one symbol, with no "(" that
// could hold it in HI() or LO(), is its value for the symbol's 0 plus or minus the symbol's.
bool ScanEqu() {
    SymbolStandIn standIn;
    struct Standing {
        explicit Standing(SymbolStandIn& standIn) { StandIn = &standIn; }
        ~Standing() { StandIn = nullptr; }
        Standing(const Standing&) = delete;
        Standing& operator=(const Standing&) = delete;
    } standing(standIn);
    DefineEqu();
    if (!ErrorText.empty() || standIn.Lookups > 1) return false;
    if (standIn.Lookups == 0) return true;
    const std::string_view line = LineText;
    const auto operandAt = static_cast<std::size_t>(OperandColumn[1] - 1);
    if (OperandColumn[1] < 1 || operandAt > line.size() ||
        line.find('(', operandAt) != std::string_view::npos)
        return false;
    LineColumn = OperandColumn[1];
    standIn.Record.value = 1;
    auto step =
        static_cast<std::uint32_t>(EvaluateExpression()) - static_cast<std::uint32_t>(LabelValue);
    if (!ErrorText.empty() || (step != 1 && step != ~std::uint32_t{0})) return false;
    ScannedEquSymbol = {standIn.LastName, step != 1};
    return true;
}

// Label, mnemonic and the entry's action of one line that holds something.
template <Pass pass> bool AssembleStatement() {
    if constexpr (pass == Pass::Two) ListPrefix = ListPrefixKind::PrefixAddress;
    if (!ReadFirstWord(Mnemonic)) return false;
    if (WithinLine() && CharAtColumn() == ':') {
        LineLabel.append(Mnemonic); // the first word was the label
        Mnemonic = {};
        if constexpr (pass != Pass::Scan) {
            if (!CheckLabel<pass>()) return false;
        }
        ++LineColumn;
        if (!ReadIdentifier(Mnemonic)) return false;
    }
    if constexpr (pass == Pass::One) {
        LabelValue = LocationCounter;
        LabelKind = SymbolKind::Code;
    }
    if (Mnemonic.empty()) return true;
    if (!FindMnemonic()) return false;
    const InstructionEntry& entry = CurrentEntry();
    if constexpr (pass == Pass::Scan) {
        // Only the actions that need nothing of the lines before: the sizing of a line from its
        // own text, and an EQU.
        LabelKind = SymbolKind::Code;
        if (entry.pass1Action == DefineEqu) return ScanEqu();
        if (entry.pass1Action != PrepareLine && entry.pass1Action != SizeData) return false;
        entry.pass1Action();
        return ErrorText.empty();
    } else {
        if constexpr (pass == Pass::One)
            entry.pass1Action();
        else
            entry.pass2Action();
        return ErrorText.empty() && WordsFitProgramMemory();
    }
}

template <Pass pass> bool EndOfLine(bool withListing, bool withObject) {
    if constexpr (pass == Pass::One) {
        return LineLabel.empty() || AddSymbol(LineLabel, LabelKind, LabelValue);
    } else {
        if (withListing) ListLine();
        if (withObject && LineWordCount > 0) {
            if (PieceWords != nullptr)
                KeepPieceWords();
            else
                EmitLineWords();
        }
        if (LineWordsPlaced != nullptr && LineWordCount > 0)
            LineWordsPlaced(LocationCounter, LineWordCount);
        return true;
    }
}

// Each pass has its own copy of the line steps, with the other passes' branches left out.
template <Pass pass> bool AssembleLine(bool withListing, bool withObject) {
    SkipBlanks();
    ClearLineState<pass>();
    bool holdsSomething = WithinLine() && CharAtColumn() != ';';
    if (holdsSomething && !AssembleStatement<pass>()) return false;
    if (!EndOfLine<pass>(withListing, withObject)) return false;
    ++LineNumber;
    LocationCounter = static_cast<std::uint16_t>(LocationCounter + LineWordCount);
    return true;
}

void StartPass() {
    LineNumber = 1;
    IncludeDepth = 0;
    EndReached = false;
    LocationCounter = 0;
    MainLinesRead = 0;
    ErrorText.clear();
    Hooks.RewindSource();
}

} // namespace

bool AssemblePass1Line() {
    return AssembleLine<Pass::One>(false, false);
}

bool AssemblePass2Line(bool withListing, bool withObject) {
    return AssembleLine<Pass::Two>(withListing, withObject);
}

constinit thread_local EquSymbol ScannedEquSymbol;

bool ScanPass1Line() {
    ScannedEquSymbol = {};
    SkipBlanks();
    ClearLineState<Pass::Scan>();
    bool holdsSomething = WithinLine() && CharAtColumn() != ';';
    return !holdsSomething || AssembleStatement<Pass::Scan>();
}

bool AssemblePass1() {
    StartPass();
    ClearSymbols();
    ForgetCheckpoints();
    ScanPieces pieces;
    while (!EndReached) {
        NoteCheckpoint();
        PieceTaken taken = pieces.TakePiece();
        if (taken == PieceTaken::Failed) return false;
        if (taken == PieceTaken::Yes) continue;
        if (!NextSourceLine()) break;
        if (!AssembleLine<Pass::One>(false, false)) return false;
    }
    return true;
}

bool AssemblePass2(bool withListing, bool withObject) {
    ResetObjectWriter();
    StartPass();
    PassPieces pieces(withListing, withObject);
    while (!EndReached) {
        if (pieces.TakePiece()) continue;
        if (!NextSourceLine()) break;
        if (!AssembleLine<Pass::Two>(withListing, withObject)) return false;
    }
    if (withObject) FinishObject();
    return true;
}

} // namespace asmcore
