#include "asmcore/line_scans.h"

#include "asmcore/core_state.h"
#include "asmcore/scanner.h"

#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace asmcore {

namespace {

struct LineScan {
    std::size_t lineIndex;
    const char* text; // the line's text, then its label, in one of TextBlocks
    std::uint16_t textLength;
    std::uint16_t labelLength;
    std::uint16_t entryIndex;
    std::int16_t colonColumn;
    std::int16_t mnemonicEnd;
    bool split; // the operands were split
    std::uint16_t operandCount;
    std::int16_t splitEnd; // LineColumn after the split
    std::array<std::int16_t, 3> operandColumns;
};

// The scans, in the order of their lines, and their texts grow by blocks that stay where
// they are: nothing is copied as they grow.
constexpr std::size_t ScanBlockSize = 1024;
std::vector<std::unique_ptr<LineScan[]>> ScanBlocks;
std::size_t ScanCount = 0;
constexpr std::size_t TextBlockSize = 64 * 1024;
std::vector<std::unique_ptr<char[]>> TextBlocks;
std::size_t TextBlockFill = TextBlockSize; // in the last block
bool NotingStopped = false;                // memory ran out in this pass 1: nothing more is noted
bool Noting = false;                       // the last scan is the current line's
const LineScan* Taken = nullptr;
std::size_t NextScan = 0; // pass 2: the first scan whose line has not been read yet

LineScan& ScanAt(std::size_t index) {
    return ScanBlocks[index / ScanBlockSize][index % ScanBlockSize];
}

} // namespace

void ForgetLineScans() {
    ScanBlocks.clear();
    ScanCount = 0;
    TextBlocks.clear();
    TextBlockFill = TextBlockSize;
    NotingStopped = false;
    NextScan = 0;
    EndLineScan();
}

void RewindLineScans() {
    NextScan = 0;
    EndLineScan();
}

void EndLineScan() {
    Noting = false;
    Taken = nullptr;
}

void NoteLineScan(std::size_t lineIndex, std::int16_t colonColumn) {
    if (NotingStopped) return;
    // Without memory for it, nothing more is noted, and pass 2 scans those lines again.
    std::size_t length = LineText.size() + LineLabel.size(); // at most 255 + 32
    try {
        if (TextBlockFill + length > TextBlockSize) {
            TextBlocks.push_back(std::make_unique_for_overwrite<char[]>(TextBlockSize));
            TextBlockFill = 0;
        }
        if (ScanCount == ScanBlocks.size() * ScanBlockSize)
            ScanBlocks.push_back(std::make_unique_for_overwrite<LineScan[]>(ScanBlockSize));
        char* text = TextBlocks.back().get() + TextBlockFill;
        ScanAt(ScanCount++) = {lineIndex,
                               text,
                               static_cast<std::uint16_t>(LineText.size()),
                               static_cast<std::uint16_t>(LineLabel.size()),
                               EntryIndex,
                               colonColumn,
                               LineColumn,
                               false,
                               0,
                               0,
                               {}};
        std::memcpy(text, LineText.data(), LineText.size());
        std::memcpy(text + LineText.size(), LineLabel.data(), LineLabel.size());
        TextBlockFill += length;
    } catch (const std::bad_alloc&) {
        ForgetLineScans();
        NotingStopped = true;
        return;
    }
    Noting = true;
}

bool TakeLineScan(std::size_t lineIndex, TakenScan& taken) {
    while (NextScan < ScanCount && ScanAt(NextScan).lineIndex < lineIndex)
        ++NextScan;
    if (NextScan == ScanCount) return false;
    const LineScan& scan = ScanAt(NextScan);
    if (scan.lineIndex != lineIndex || scan.textLength != LineText.size() ||
        std::memcmp(scan.text, LineText.data(), LineText.size()) != 0)
        return false;
    LineLabel.clear();
    LineLabel.append(scan.text + scan.textLength, scan.labelLength);
    EntryIndex = scan.entryIndex;
    taken = {scan.colonColumn, scan.mnemonicEnd};
    Taken = &scan;
    return true;
}

void SplitLineOperands() {
    if (Taken != nullptr && Taken->split) {
        for (std::size_t k = 1; k <= 3; ++k)
            OperandColumn[k] = Taken->operandColumns[k - 1];
        OperandCount = Taken->operandCount;
        LineColumn = Taken->splitEnd;
        return;
    }
    SplitOperands();
    if (!Noting || !ErrorText.empty()) return;
    LineScan& scan = ScanAt(ScanCount - 1);
    scan.split = true;
    for (std::size_t k = 1; k <= 3; ++k)
        scan.operandColumns[k - 1] = OperandColumn[k];
    scan.operandCount = OperandCount;
    scan.splitEnd = LineColumn;
}

} // namespace asmcore
