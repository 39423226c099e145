// The passes in pieces on worker threads, each with its own line state.
// Pass 1: workers, and the main thread while the stretch it needs is on its way, scan
// stretches of the main source for each line's label and size; the main thread takes those in
// line order, adds the labels to the symbols itself (with the values of EQUs that add or
// subtract one symbol), and assembles every line that needs more of the lines before it (ORG,
// INCLUDE, END, other EQUs of symbols, anything unusual) as before.
// Pass 2: pass 1 notes its state before every so many lines of the main source, and workers
// assemble the stretches between those checkpoints. The main thread takes a stretch's listing
// text and words, in order, where its own state at the checkpoint is the one pass 1 noted and
// the stretch ran to its end without an error, END or INCLUDE.
// Anything else the main thread assembles line by line itself.
#pragma once

#include "asmcore/core_state.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace asmcore {

// Pass 2: a checkpoint every Lines lines of the main source (0: none); pass 1: a piece every
// ScanBytes bytes of it (0: none). Workers threads (0: as many as suit the processors this
// process may run on, none on one); pieces only when there are at least MinimumPieces (0
// workers: twice as many on two processors, and pass 1's only for a main source of 384 KiB or
// more).
struct PieceSettings {
    std::uint32_t Lines = 2048;
    std::uint32_t ScanBytes = 32 * 1024;
    unsigned Workers = 0;
    std::size_t MinimumPieces = 6;
};
extern PieceSettings PassPieceSettings;
// The pieces the last pass took from the workers.
extern std::size_t PiecesTaken;

// Pass 1: forgets the last pass 1's checkpoints; notes one at the top of the pass loop.
void ForgetCheckpoints();
void NoteCheckpoint();

// While a worker assembles a piece of pass 2: the words of its lines, per line with words its
// address, its word count and its words.
extern constinit thread_local std::vector<std::uint16_t>* PieceWords;
void KeepPieceWords();

class PiecePool;
struct PieceSlot;

enum class PieceTaken {
    No,     // the loop assembles the next line itself
    Yes,    // the pass state stands after the lines taken
    Failed, // a line taken failed: the pass ends with its error
};

// The pieces of one pass 1, at the top of whose loop TakePiece runs.
class ScanPieces {
public:
    ScanPieces();
    ~ScanPieces(); // stops the workers and waits for them
    ScanPieces(const ScanPieces&) = delete;
    ScanPieces& operator=(const ScanPieces&) = delete;

    PieceTaken TakePiece() {
        if (off_) {
            if (MainLinesRead == foreseeAtLine_) ForeseeLineByLine();
            return PieceTaken::No;
        }
        return IncludeDepth != 0 || MainLinesRead == 0 ? PieceTaken::No : TakePieceHere();
    }

private:
    PieceTaken TakePieceHere();
    bool Start();
    void ForeseeLineByLine();
    // At the start of the stretch that foresees the symbols, or at its end.
    void ForeseeSymbols(bool atStart);
    PieceTaken Apply(PieceSlot& slot, std::uint64_t end);

    bool off_;
    std::size_t next_ = 0;
    std::uint32_t foreseeAtLine_; // line by line
    // Where the stretch from which the symbols are foreseen began, and their names there.
    std::uint64_t foreseeFrom_ = 0;
    std::size_t namesThere_ = 0;
    std::vector<std::uint64_t> starts_; // of the pieces, and the end
    std::unique_ptr<PiecePool> pool_;
};

// The pieces of one pass 2, at the top of whose loop TakePiece runs.
class PassPieces {
public:
    PassPieces(bool withListing, bool withObject);
    ~PassPieces(); // stops the workers and waits for them
    PassPieces(const PassPieces&) = delete;
    PassPieces& operator=(const PassPieces&) = delete;

    // True when a finished piece started here: its listing text and words went out, and
    // the pass state stands at the piece's end.
    bool TakePiece() {
        return !off_ && IncludeDepth == 0 && MainLinesRead >= nextLines_ && TakePieceHere();
    }

private:
    bool TakePieceHere();
    bool Start();
    void Output(const PieceSlot& slot);

    bool withListing_;
    bool withObject_;
    bool off_ = true;
    std::size_t next_ = 0; // the next checkpoint
    std::uint32_t nextLines_ = 0;
    std::unique_ptr<PiecePool> pool_; // from the first checkpoint on
};

} // namespace asmcore
