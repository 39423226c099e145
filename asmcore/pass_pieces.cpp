#include "asmcore/pass_pieces.h"

#include "asmcore/assembler.h"
#include "asmcore/object_writer.h"
#include "asmcore/pass_lines.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <new>
#include <span>
#include <string>
#include <thread>

namespace asmcore {

PieceSettings PassPieceSettings;
std::size_t PiecesTaken = 0;
constinit thread_local std::vector<std::uint16_t>* PieceWords = nullptr;

namespace {

// The pass state before a line of the main source.
struct LineCheckpoint {
    std::uint32_t MainLines = 0;
    std::uint64_t Mark = 0;
    std::int16_t LineNumber = 0;
    std::uint16_t LocationCounter = 0;
    bool operator==(const LineCheckpoint&) const = default;
};

LineCheckpoint StateHere(std::uint64_t mark) {
    return {MainLinesRead, mark, LineNumber, LocationCounter};
}

// Noted by pass 1 on the main thread, read by pass 2's workers.
std::vector<LineCheckpoint> Checkpoints;
std::uint32_t NextCheckpointLines = 0;

constexpr std::uint32_t Never = std::numeric_limits<std::uint32_t>::max();

} // namespace

void ForgetCheckpoints() {
    Checkpoints.clear();
    NextCheckpointLines = PassPieceSettings.Lines == 0 ? Never : 1;
}

void NoteCheckpoint() {
    if (IncludeDepth != 0 || MainLinesRead < NextCheckpointLines || SourceMarks.Mark == nullptr)
        return;
    try {
        Checkpoints.push_back(StateHere(SourceMarks.Mark()));
        NextCheckpointLines = MainLinesRead + PassPieceSettings.Lines;
    } catch (const std::bad_alloc&) {
        NextCheckpointLines = Never; // the checkpoints so far serve
    }
}

void KeepPieceWords() {
    PieceWords->push_back(LocationCounter);
    PieceWords->push_back(LineWordCount);
    PieceWords->insert(PieceWords->end(), LineWords.begin() + 1,
                       LineWords.begin() + 1 + LineWordCount);
}

// A piece's results, in a slot that the pieces take turns in.
struct PieceSlot {
    std::size_t Done = std::numeric_limits<std::size_t>::max(); // the piece finished in it
    bool Assembled = false; // to its end, without an error, END or INCLUDE
    std::string Listing;
    std::vector<std::uint16_t> Words;
    LineCheckpoint End;
};

namespace {

// A worker's own reading and listing.
constinit thread_local std::uint64_t PieceMark = 0;
constinit thread_local std::string* PieceListing = nullptr;

bool ReadPieceLine() {
    LineColumn = 1;
    return SourceMarks.ReadLineAt(PieceMark, LineText);
}
void NoRewind() {}
// An include file is for the line-by-line pass: the message only ends the piece.
void RefuseInclude(const std::string&, std::int16_t) {
    SetErrorText("INCLUDE");
}
std::int16_t NoPop() {
    return 0;
}
void NoObject(std::string_view) {}
void KeepPieceListing(std::string_view text) {
    PieceListing->append(text);
}

} // namespace

struct PassPieces::Workers {
    bool WithListing = false;
    bool WithObject = false;
    std::mutex Lock;
    std::condition_variable Changed;
    std::atomic<bool> Stop = false;
    std::size_t NextPiece = 1; // the first piece is the main thread's
    std::size_t EndPiece = 0;  // the stretch after the last checkpoint is the main thread's
    std::size_t Consumed = 1;  // the pieces before this one are taken or passed over
    std::vector<PieceSlot> Slots;
    std::vector<std::thread> Threads;

    PieceSlot& SlotOf(std::size_t piece) { return Slots[piece % Slots.size()]; }

    // The next piece to assemble, once its slot is free; false when there is none.
    bool NextToAssemble(std::size_t& piece) {
        std::unique_lock lock(Lock);
        piece = NextPiece++;
        if (piece >= EndPiece) return false;
        Changed.wait(lock, [&] { return Stop || piece < Consumed + Slots.size(); });
        return !Stop;
    }

    void Assemble(std::size_t piece, PieceSlot& slot) {
        const LineCheckpoint& from = Checkpoints[piece];
        const LineCheckpoint& to = Checkpoints[piece + 1];
        slot.Listing.clear();
        slot.Words.clear();
        PieceListing = &slot.Listing;
        PieceWords = WithObject ? &slot.Words : nullptr;
        PieceMark = from.Mark;
        MainLinesRead = from.MainLines;
        LineNumber = from.LineNumber;
        LocationCounter = from.LocationCounter;
        IncludeDepth = 0;
        EndReached = false;
        ErrorText.clear();
        bool assembled = true;
        try {
            while (assembled && MainLinesRead < to.MainLines &&
                   !Stop.load(std::memory_order_relaxed))
                assembled =
                    NextSourceLine() && AssemblePass2Line(WithListing, WithObject) && !EndReached;
        } catch (...) {
            assembled = false; // out of memory: the main thread meets it again
        }
        slot.Assembled = assembled && MainLinesRead == to.MainLines;
        slot.End = StateHere(PieceMark);
    }

    void Work() {
        PrepareThreadState();
        Hooks = {ReadPieceLine, NoRewind, RefuseInclude, NoPop, NoObject, KeepPieceListing};
        std::size_t piece = 0;
        while (NextToAssemble(piece)) {
            PieceSlot& slot = SlotOf(piece);
            Assemble(piece, slot);
            {
                std::lock_guard lock(Lock);
                slot.Done = piece;
            }
            Changed.notify_all();
        }
    }

    PieceSlot& WaitFor(std::size_t piece) {
        PieceSlot& slot = SlotOf(piece);
        std::unique_lock lock(Lock);
        Changed.wait(lock, [&] { return slot.Done == piece; });
        return slot;
    }

    void Release(std::size_t piece) {
        {
            std::lock_guard lock(Lock);
            Consumed = piece + 1;
        }
        Changed.notify_all();
    }

    ~Workers() {
        {
            std::lock_guard lock(Lock);
            Stop = true;
        }
        Changed.notify_all();
        for (std::thread& thread : Threads)
            thread.join();
    }
};

PassPieces::PassPieces(bool withListing, bool withObject)
    : withListing_(withListing), withObject_(withObject),
      off_(Checkpoints.size() < PassPieceSettings.MinimumPieces + 2 ||
           SourceMarks.Mark == nullptr || LineWordsPlaced != nullptr) {
    PiecesTaken = 0;
    if (!off_) nextLines_ = Checkpoints.front().MainLines;
}

PassPieces::~PassPieces() = default;

bool PassPieces::Start() {
    unsigned workers = PassPieceSettings.Workers;
    if (workers == 0) workers = std::max(std::thread::hardware_concurrency(), 1u) - 1;
    std::size_t pieces = Checkpoints.size() - 2;
    workers = static_cast<unsigned>(std::min<std::size_t>(workers, pieces));
    if (workers == 0) return false;
    try {
        workers_ = std::make_unique<Workers>();
        workers_->WithListing = withListing_;
        workers_->WithObject = withObject_;
        workers_->EndPiece = Checkpoints.size() - 1;
        workers_->Slots.resize(workers + 2);
        workers_->Threads.reserve(workers);
        Workers* pool = workers_.get();
        for (unsigned i = 0; i < workers; ++i)
            pool->Threads.emplace_back([pool] { pool->Work(); });
    } catch (...) {
        // Without memory or threads: as many workers as started.
        if (workers_ != nullptr && workers_->Threads.empty()) workers_.reset();
    }
    return workers_ != nullptr;
}

void PassPieces::Output(const PieceSlot& slot) {
    if (withListing_ && !slot.Listing.empty()) Hooks.WriteListing(slot.Listing);
    if (withObject_) {
        std::span<const std::uint16_t> words = slot.Words;
        while (!words.empty()) {
            std::uint16_t count = words[1];
            EmitWords(words[0], words.subspan(2, count));
            words = words.subspan(2 + count);
        }
    }
}

bool PassPieces::TakePieceHere() {
    // Checkpoints passed over without a stop at them: their pieces are not taken.
    while (next_ < Checkpoints.size() && Checkpoints[next_].MainLines < MainLinesRead) {
        if (workers_ == nullptr) {
            off_ = true;
            return false;
        }
        if (next_ < workers_->EndPiece) {
            workers_->WaitFor(next_);
            workers_->Release(next_);
        }
        ++next_;
    }
    if (next_ >= Checkpoints.size() - 1 || Checkpoints[next_].MainLines != MainLinesRead) {
        off_ = next_ >= Checkpoints.size() - 1;
        if (!off_) nextLines_ = Checkpoints[next_].MainLines;
        return false;
    }
    const std::size_t piece = next_++;
    nextLines_ = Checkpoints[next_].MainLines;
    bool atCheckpoint = StateHere(SourceMarks.Mark()) == Checkpoints[piece];
    if (workers_ == nullptr) {
        // The main source's bytes are pass 1's: the workers may read them.
        off_ = !atCheckpoint || !Start();
        return false;
    }
    PieceSlot& slot = workers_->WaitFor(piece);
    bool taken = atCheckpoint && slot.Assembled;
    if (taken) {
        Output(slot);
        ++PiecesTaken;
        SourceMarks.Seek(slot.End.Mark);
        MainLinesRead = slot.End.MainLines;
        LineNumber = slot.End.LineNumber;
        LocationCounter = slot.End.LocationCounter;
    }
    workers_->Release(piece);
    return taken;
}

} // namespace asmcore
