// Pass 2 in pieces: pass 1 notes its state before every so many lines of the main source, and
// pass 2 hands the stretches between those checkpoints to worker threads, each with its own
// line state. Pass 2 takes a piece's listing text and words, in order, where its own state
// at the piece's checkpoint is the one pass 1 noted and the piece ran to its end without an
// error, END or INCLUDE; everything else it assembles line by line itself.
#pragma once

#include "asmcore/core_state.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace asmcore {

// A checkpoint every Lines lines of the main source (0: none), Workers threads (0: one fewer
// than the processors there are); pieces only when there are at least MinimumPieces.
struct PieceSettings {
    std::uint32_t Lines = 2048;
    unsigned Workers = 0;
    std::size_t MinimumPieces = 3;
};
extern PieceSettings PassPieceSettings;
// The pieces the last pass 2 took from the workers.
extern std::size_t PiecesTaken;

// Pass 1: forgets the last pass 1's checkpoints; notes one at the top of the pass loop.
void ForgetCheckpoints();
void NoteCheckpoint();

// While a worker assembles a piece: the words of its lines, per line with words its address,
// its word count and its words.
extern constinit thread_local std::vector<std::uint16_t>* PieceWords;
void KeepPieceWords();

struct PieceSlot;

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
    struct Workers;

    bool TakePieceHere();
    bool Start();
    void Output(const PieceSlot& slot);

    bool withListing_;
    bool withObject_;
    bool off_ = true;
    std::size_t next_ = 0; // the next checkpoint
    std::uint32_t nextLines_ = 0;
    std::unique_ptr<Workers> workers_; // from the first checkpoint on
};

} // namespace asmcore
