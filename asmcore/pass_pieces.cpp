#include "asmcore/pass_pieces.h"

#include "asmcore/assembler.h"
#include "asmcore/listing_writer.h"
#include "asmcore/object_writer.h"
#include "asmcore/pass_lines.h"
#include "asmcore/symbols.h"
#include "common/processors.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>
#include <new>
#include <pthread.h>
#include <sched.h>
#include <span>
#include <string>
#include <string_view>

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

bool CheckpointDue() {
    return IncludeDepth == 0 && MainLinesRead >= NextCheckpointLines && SourceMarks.Mark != nullptr;
}

void NoteCheckpointAt(std::uint64_t mark) {
    try {
        Checkpoints.push_back(StateHere(mark));
        NextCheckpointLines = MainLinesRead + PassPieceSettings.Lines;
    } catch (const std::bad_alloc&) {
        NextCheckpointLines = Never; // the checkpoints so far serve
    }
}

// More would cost more to start and to wake than they save: the main thread's share of the
// work sets the pace.
constexpr unsigned MostWorkers = 6;

// A piece's listing per line beside the line's text (the address, words, number and line end),
// and its words per line with words (address, count, words).
constexpr std::size_t ListingPerLine = 48;
constexpr std::size_t WordsPerLine = 4;

// Where the workers start, in turn: first the processors of the set other than the calling
// thread's, then that one. A new thread otherwise tends to wait on its maker's processor, behind
// the maker, until the scheduler moves it (some milliseconds).
std::vector<int> StartingProcessors(const cpu_set_t& set) {
    std::vector<int> processors;
    const int own = sched_getcpu();
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set) && cpu != own) processors.push_back(cpu);
    if (own >= 0 && CPU_ISSET(own, &set)) processors.push_back(own);
    return processors;
}

// The workers for a pass of so many pieces; 0: the pass goes line by line. One processor gets
// none. The main thread mostly waits for the workers, so two processors get two workers, but
// each piece costs the two more processor time than it saves until there are twice as many.
unsigned WorkersFor(std::size_t pieces) {
    static const unsigned processors = common::ProcessorsToRunOn();
    unsigned workers = PassPieceSettings.Workers;
    std::size_t fewest = PassPieceSettings.MinimumPieces;
    if (workers == 0) {
        workers = processors == 1 ? 0 : std::min(std::max(processors - 1, 2u), MostWorkers);
        if (processors == 2) fewest *= 2;
    }
    if (pieces < fewest) return 0;
    return static_cast<unsigned>(std::min<std::size_t>(workers, pieces));
}

// The workers of a pass whose main thread takes pieces too while it would wait: one processor
// is its own.
unsigned HelpedWorkersFor(std::size_t pieces) {
    unsigned workers = WorkersFor(pieces);
    if (PassPieceSettings.Workers != 0) return workers;
    return std::min(workers, std::max(common::ProcessorsToRunOn(), 2u) - 1);
}

// Whether a pass may go in pieces at all.
bool AnyWorkers() {
    return WorkersFor(std::numeric_limits<std::size_t>::max()) != 0;
}

} // namespace

void ForgetCheckpoints() {
    Checkpoints.clear();
    NextCheckpointLines = PassPieceSettings.Lines == 0 ? Never : 1;
}

void NoteCheckpoint() {
    if (CheckpointDue()) NoteCheckpointAt(SourceMarks.Mark());
}

void KeepPieceWords() {
    PieceWords->push_back(LocationCounter);
    PieceWords->push_back(LineWordCount);
    PieceWords->insert(PieceWords->end(), LineWords.begin() + 1,
                       LineWords.begin() + 1 + LineWordCount);
}

namespace {

// What pass 1 on a worker found out about a line: with a label, its symbol's record made
// ahead; with an EQU of a symbol, that symbol's name at EquSymbolAt of the piece's names.
struct ScanNote {
    std::uint64_t Mark = 0; // where the line starts
    std::unique_ptr<SymbolRecord> Label;
    std::uint32_t LabelHash = 0;
    std::uint32_t EquSymbolAt = 0;
    std::uint32_t EquSymbolHash = 0;
    std::int32_t EquValue = 0; // with the symbol's value added or subtracted
    std::uint16_t Words = 0;
    std::uint8_t EquSymbolLength = 0;
    bool LabelIsEqu = false;
    bool EquSubtracts = false;
    bool Scanned = false; // ScanPass1Line told all of it
};

} // namespace

// A piece's results, in a slot that the pieces take turns in.
struct PieceSlot {
    std::size_t Done = std::numeric_limits<std::size_t>::max(); // the piece finished in it
    bool Assembled = false; // to its end; in pass 2 without an error, END or INCLUDE
    // Pass 1.
    std::vector<ScanNote> Notes;
    std::string Names; // of the symbols that EQUs name
    // Pass 2.
    ListingText Listing;
    std::vector<std::uint16_t> Words;
    LineCheckpoint End;
    // The workers waiting for the slot to be free, under the pool's lock.
    std::condition_variable Freed;
    unsigned Waiting = 0;
};

namespace {

// A worker's own reading. The reader is the thread's own copy of the host's:
// SourceMarks may share its cache line with what the main thread writes on every line.
constinit thread_local std::uint64_t PieceMark = 0;
constinit thread_local decltype(MainSourceMarks::ReadLineAt) PieceReadLineAt = nullptr;

bool ReadPieceLine() {
    LineColumn = 1;
    return PieceReadLineAt(PieceMark, LineText);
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
// ListLine fills the listing text itself; anything else listed goes there too.
void KeepPieceListing(std::string_view text) {
    PieceListing->Append(text);
}
constexpr AsmHooks PieceHooks = {ReadPieceLine, NoRewind, RefuseInclude,
                                 NoPop,         NoObject, KeepPieceListing};

// The main thread's pass state, put back after it assembled a piece as a worker does.
class KeptPassState {
public:
    KeptPassState()
        : hooks_(Hooks), words_(PieceWords), listing_(PieceListing), mainLines_(MainLinesRead),
          lineNumber_(LineNumber), location_(LocationCounter), depth_(IncludeDepth),
          endReached_(EndReached) {
        error_.swap(ErrorText);
        Hooks = PieceHooks;
        PieceReadLineAt = SourceMarks.ReadLineAt;
    }
    ~KeptPassState() {
        Hooks = hooks_;
        PieceWords = words_;
        PieceListing = listing_;
        MainLinesRead = mainLines_;
        LineNumber = lineNumber_;
        LocationCounter = location_;
        IncludeDepth = depth_;
        EndReached = endReached_;
        error_.swap(ErrorText);
    }
    KeptPassState(const KeptPassState&) = delete;
    KeptPassState& operator=(const KeptPassState&) = delete;

private:
    AsmHooks hooks_;
    std::vector<std::uint16_t>* words_;
    ListingText* listing_;
    std::uint32_t mainLines_;
    std::int16_t lineNumber_;
    std::uint16_t location_;
    std::int16_t depth_;
    bool endReached_;
    std::string error_;
};

} // namespace

// The workers of one pass: they take the pieces from First to End in order, each into a slot
// that the main thread has released, and the main thread waits for them in the same order.
// Given a job to help with, the main thread takes the next piece itself while it would wait.
class PiecePool {
public:
    using Job = std::function<void(std::size_t piece, PieceSlot& slot)>;

    PiecePool(std::size_t first, std::size_t end, Job job)
        : job_(std::move(job)), nextPiece_(first), endPiece_(end), consumed_(first) {}
    PiecePool(const PiecePool&) = delete;
    PiecePool& operator=(const PiecePool&) = delete;

    ~PiecePool() {
        {
            std::lock_guard lock(lock_);
            stop_ = true;
        }
        for (std::size_t i = 0; i < slotCount_; ++i)
            slots_[i].Freed.notify_all();
        for (pthread_t thread : threads_)
            pthread_join(thread, nullptr);
    }

    // False when not one worker started (no memory, no threads). The pieces from the oldest not
    // yet taken or passed over to the newest started are at most workers + extraSlots.
    bool Start(unsigned workers, unsigned extraSlots = 2) {
        try {
            slotCount_ = workers + extraSlots;
            slots_ = std::make_unique<PieceSlot[]>(slotCount_);
            threads_.reserve(workers);
            if (sched_getaffinity(0, sizeof processors_, &processors_) != 0) CPU_ZERO(&processors_);
            const std::vector<int> starts = StartingProcessors(processors_);
            for (unsigned i = 0; i < workers; ++i) {
                pthread_t thread{};
                if (!StartWorker(thread, starts.empty() ? -1 : starts[i % starts.size()])) break;
                threads_.push_back(thread);
            }
        } catch (...) {
        }
        return !threads_.empty();
    }

    void HelpWith(Job help) { help_ = std::move(help); }

    bool Stopping() const { return stop_.load(std::memory_order_relaxed); }

    // With help, while the piece is not done, the next piece that no worker took yet and whose
    // slot is free.
    PieceSlot& WaitFor(std::size_t piece, bool help) {
        PieceSlot& slot = SlotOf(piece);
        std::unique_lock lock(lock_);
        while (slot.Done != piece) {
            const std::size_t next = nextPiece_;
            if (help && help_ && next < endPiece_ && next < consumed_ + slotCount_) {
                ++nextPiece_;
                lock.unlock();
                PieceSlot& taken = SlotOf(next);
                Run(help_, next, taken);
                lock.lock();
                taken.Done = next;
                continue;
            }
            mainWaits_ = true;
            pieceDone_.wait(lock);
            mainWaits_ = false;
        }
        return slot;
    }

    // The piece is taken or passed over: its slot is free.
    void Release(std::size_t piece) {
        PieceSlot& slot = SlotOf(piece);
        bool wake = false;
        {
            std::lock_guard lock(lock_);
            consumed_ = piece + 1;
            wake = slot.Waiting > 0;
        }
        if (wake) slot.Freed.notify_all();
    }

private:
    PieceSlot& SlotOf(std::size_t piece) { return slots_[piece % slotCount_]; }

    bool NextToDo(std::size_t& piece) {
        std::unique_lock lock(lock_);
        piece = nextPiece_++;
        if (piece >= endPiece_) return false;
        PieceSlot& slot = SlotOf(piece);
        ++slot.Waiting;
        slot.Freed.wait(lock, [&] { return stop_ || piece < consumed_ + slotCount_; });
        --slot.Waiting;
        return !stop_;
    }

    // A worker that starts on the given processor (-1: where the system puts it).
    bool StartWorker(pthread_t& thread, int processor) {
        return StartWorkerOn(thread, processor) || (processor >= 0 && StartWorkerOn(thread, -1));
    }
    bool StartWorkerOn(pthread_t& thread, int processor) {
        pthread_attr_t attributes;
        if (pthread_attr_init(&attributes) != 0) return false;
        if (processor >= 0) {
            cpu_set_t start;
            CPU_ZERO(&start);
            CPU_SET(processor, &start);
            pthread_attr_setaffinity_np(&attributes, sizeof start, &start);
        }
        auto work = [](void* pool) -> void* {
            static_cast<PiecePool*>(pool)->Work();
            return nullptr;
        };
        bool started = pthread_create(&thread, &attributes, work, this) == 0;
        pthread_attr_destroy(&attributes);
        return started;
    }

    static void Run(const Job& job, std::size_t piece, PieceSlot& slot) {
        try {
            job(piece, slot);
        } catch (...) {
            slot.Assembled = false; // out of memory: the main thread meets it again
        }
    }

    void Work() {
        // Started where it runs at once; from here on the scheduler places it.
        if (CPU_COUNT(&processors_) > 0) sched_setaffinity(0, sizeof processors_, &processors_);
        PrepareThreadState();
        Hooks = PieceHooks;
        PieceReadLineAt = SourceMarks.ReadLineAt;
        std::size_t piece = 0;
        while (NextToDo(piece)) {
            PieceSlot& slot = SlotOf(piece);
            Run(job_, piece, slot);
            bool wake = false;
            {
                std::lock_guard lock(lock_);
                slot.Done = piece;
                wake = mainWaits_;
            }
            if (wake) pieceDone_.notify_one();
        }
    }

    Job job_;
    Job help_;
    std::mutex lock_;
    std::condition_variable pieceDone_; // the main thread waits for it
    bool mainWaits_ = false;
    std::atomic<bool> stop_ = false;
    std::size_t nextPiece_;
    std::size_t endPiece_;
    std::size_t consumed_; // the pieces before this one are taken or passed over
    std::unique_ptr<PieceSlot[]> slots_;
    std::size_t slotCount_ = 0;
    cpu_set_t processors_{}; // the process's, set before the workers start (none: not known)
    std::vector<pthread_t> threads_;
};

// Pass 1.

namespace {

// Less of the main source goes faster line by line than in pieces, on any number of processors.
constexpr std::uint64_t ScanMinimumBytes = 384 * 1024;

// The symbol index is sized once, from the names that a stretch of the main source after its
// start (which may hold a header of EQUs) adds, for three quarters of those that the rest
// promises at that rate: a little short of them, it grows once at most, while room for a few
// more than there are would double it. The stretch is pieces 1 to 4 in pieces, and lines 1024
// to 4096 line by line.
constexpr std::size_t FirstPieceForeseeing = 1;
constexpr std::size_t PieceForeseen = 5;
constexpr std::uint32_t FirstLineForeseeing = 1024;
constexpr std::uint32_t LineForeseen = 4096;
constexpr std::uint64_t MostForeseenPerName = 64;

// The slots beyond one a worker: the main thread scans pieces too, and applies them in turns
// with its scans, while the workers go on past them.
constexpr unsigned ScanSlotsAhead = 4;

// The line at mark, as NextSourceLine reads it, without the pass state; mark moves past it.
bool ReadLineToScan(std::uint64_t& mark) {
    LineColumn = 1;
    if (!SourceMarks.ReadLineAt(mark, LineText)) return false;
    CutLongLine();
    return true;
}

// While a piece is scanned, on a worker or on the main thread: the symbols are withheld,
// and the main thread's error (and line state, cleared at every line it reads) are its own
// again afterwards, also when the scan ran out of memory.
class SymbolsWithheldHere {
public:
    SymbolsWithheldHere() {
        error_.swap(ErrorText);
        SymbolsWithheld = true;
    }
    ~SymbolsWithheldHere() {
        SymbolsWithheld = false;
        ErrorText.swap(error_);
    }
    SymbolsWithheldHere(const SymbolsWithheldHere&) = delete;
    SymbolsWithheldHere& operator=(const SymbolsWithheldHere&) = delete;

private:
    std::string error_;
};

// Notes what the lines from mark to stop hold, on a worker or on the main thread, with
// SymbolsWithheld set.
void Scan(std::uint64_t mark, std::uint64_t stop, PieceSlot& slot, const PiecePool& pool) {
    slot.Notes.clear();
    slot.Names.clear();
    slot.Assembled = false;
    while (mark < stop && !pool.Stopping()) {
        ScanNote note;
        note.Mark = mark;
        if (!ReadLineToScan(mark)) return; // a Ctrl-Z before the piece's end
        note.Scanned = ScanPass1Line();
        ErrorText.clear();
        if (note.Scanned) {
            note.Words = LineWordCount;
            note.LabelIsEqu = LabelKind == SymbolKind::Equ;
            note.EquValue = LabelValue;
            if (!LineLabel.empty()) {
                note.Label = MakeSymbolRecord(LineLabel);
                note.LabelHash = SymbolHash(LineLabel);
            }
            if (std::string_view symbol = ScannedEquSymbol.Name; !symbol.empty()) {
                note.EquSymbolAt = static_cast<std::uint32_t>(slot.Names.size());
                note.EquSymbolLength = static_cast<std::uint8_t>(symbol.size());
                note.EquSymbolHash = SymbolHash(symbol);
                note.EquSubtracts = ScannedEquSymbol.Subtracted;
                slot.Names += symbol;
            }
        }
        slot.Notes.push_back(std::move(note));
    }
    slot.Assembled = mark == stop;
}

} // namespace

ScanPieces::ScanPieces()
    : off_(PassPieceSettings.ScanBytes == 0 || SourceMarks.Mark == nullptr || !AnyWorkers()),
      foreseeAtLine_(FirstLineForeseeing) {
    PiecesTaken = 0;
}

ScanPieces::~ScanPieces() = default;

// At the first line that pass 1 reads, the main source is in memory.
bool ScanPieces::Start() {
    std::uint64_t from = SourceMarks.Mark();
    std::uint64_t end = SourceMarks.End();
    if (PassPieceSettings.Workers == 0 && end - from < ScanMinimumBytes) return false;
    try {
        starts_.push_back(from);
        for (std::uint64_t at = from + PassPieceSettings.ScanBytes; at < end;
             at += PassPieceSettings.ScanBytes) {
            std::uint64_t start = SourceMarks.LineStartFrom(at);
            if (start > starts_.back() && start < end) starts_.push_back(start);
        }
        starts_.push_back(end);
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::size_t pieces = starts_.size() - 1;
    unsigned workers = HelpedWorkersFor(pieces);
    if (workers == 0) return false;
    auto scan = [this](std::size_t piece, PieceSlot& slot) {
        SymbolsWithheldHere withheld;
        Scan(starts_[piece], starts_[piece + 1], slot, *pool_);
    };
    try {
        pool_ = std::make_unique<PiecePool>(0, pieces, scan);
        pool_->HelpWith(scan);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (pool_->Start(workers, ScanSlotsAhead)) return true;
    pool_.reset();
    return false;
}

namespace {

// The value of a scanned EQU; false when the symbol it names is not there.
bool EquValue(const ScanNote& note, std::string_view names, std::int32_t& value) {
    value = note.EquValue;
    if (note.EquSymbolLength == 0) return true;
    const SymbolRecord* symbol =
        LookUpSymbol(names.substr(note.EquSymbolAt, note.EquSymbolLength), note.EquSymbolHash);
    if (symbol == nullptr) return false;
    auto named = static_cast<std::uint32_t>(symbol->value);
    auto sum = static_cast<std::uint32_t>(value);
    value = static_cast<std::int32_t>(note.EquSubtracts ? sum - named : sum + named);
    return true;
}

// What pass 1 does with a line that ScanPass1Line told all of; false when the line is for
// pass 1 itself (its label is there already, the symbol its EQU names is not, its words pass
// the program memory's end, there is no memory for its symbol).
bool TakeScannedLine(ScanNote& note, std::string_view names) {
    if (note.Words != 0 && LocationCounter + note.Words - 1 > LastProgramAddress) return false;
    std::int32_t value = LocationCounter;
    if (note.LabelIsEqu && !EquValue(note, names, value)) return false;
    SymbolKind kind = note.LabelIsEqu ? SymbolKind::Equ : SymbolKind::Code;
    if (note.Label != nullptr && !AddNewSymbol(note.Label, note.LabelHash, kind, value))
        return false;
    ++MainLinesRead;
    ++LineNumber;
    LocationCounter = static_cast<std::uint16_t>(LocationCounter + note.Words);
    return true;
}

} // namespace

void ScanPieces::ForeseeLineByLine() {
    const bool atStart = foreseeAtLine_ == FirstLineForeseeing;
    foreseeAtLine_ = atStart ? LineForeseen : Never;
    ForeseeSymbols(atStart);
}

void ScanPieces::ForeseeSymbols(bool atStart) {
    if (SourceMarks.Mark == nullptr || IncludeDepth != 0) return;
    const std::uint64_t mark = SourceMarks.Mark();
    const std::size_t names = SymbolNames();
    if (atStart) {
        foreseeFrom_ = mark;
        namesThere_ = names;
        return;
    }
    const std::uint64_t end = SourceMarks.End();
    if (mark <= foreseeFrom_ || end < mark || names < namesThere_) return;
    const std::uint64_t later = (names - namesThere_) * (end - mark) / (mark - foreseeFrom_);
    // A rate that the rest does not keep up costs at most so much room.
    ExpectSymbols(static_cast<std::size_t>(
        std::min<std::uint64_t>(3 * (names + later) / 4, MostForeseenPerName * names)));
}

PieceTaken ScanPieces::Apply(PieceSlot& slot, std::uint64_t end) {
    constexpr std::size_t PrefetchAhead = 8;
    for (std::size_t i = 0; i < slot.Notes.size(); ++i) {
        ScanNote& note = slot.Notes[i];
        if (i + PrefetchAhead < slot.Notes.size()) {
            const ScanNote& ahead = slot.Notes[i + PrefetchAhead];
            if (ahead.Label != nullptr) PrefetchSymbol(ahead.LabelHash);
            if (ahead.EquSymbolLength != 0) PrefetchSymbol(ahead.EquSymbolHash);
        }
        if (CheckpointDue()) NoteCheckpointAt(note.Mark);
        if (note.Scanned && TakeScannedLine(note, slot.Names)) continue;
        SourceMarks.Seek(note.Mark);
        if (!NextSourceLine()) return PieceTaken::Yes; // as it was: the loop ends
        if (!AssemblePass1Line()) return PieceTaken::Failed;
        // After END the pass ends, and an include file is read line by line.
        if (EndReached || IncludeDepth != 0) return PieceTaken::Yes;
    }
    SourceMarks.Seek(end);
    return PieceTaken::Yes;
}

PieceTaken ScanPieces::TakePieceHere() {
    if (pool_ == nullptr && !Start()) {
        off_ = true;
        return PieceTaken::No;
    }
    const std::uint64_t mark = SourceMarks.Mark();
    const std::size_t pieces = starts_.size() - 1;
    // Pieces passed over line by line.
    while (next_ < pieces && starts_[next_] < mark) {
        pool_->WaitFor(next_, false);
        pool_->Release(next_);
        ++next_;
    }
    if (next_ >= pieces) {
        off_ = true;
        return PieceTaken::No;
    }
    if (starts_[next_] != mark) return PieceTaken::No;
    const std::size_t piece = next_++;
    PieceSlot& slot = pool_->WaitFor(piece, true);
    PieceTaken taken = PieceTaken::No;
    if (slot.Assembled) {
        if (piece == FirstPieceForeseeing || piece == PieceForeseen)
            ForeseeSymbols(piece == FirstPieceForeseeing);
        taken = Apply(slot, starts_[piece + 1]);
        ++PiecesTaken;
    }
    pool_->Release(piece);
    return taken;
}

// Pass 2.

PassPieces::PassPieces(bool withListing, bool withObject)
    : withListing_(withListing), withObject_(withObject),
      off_(Checkpoints.size() < 2 || WorkersFor(Checkpoints.size() - 2) == 0 ||
           SourceMarks.Mark == nullptr || LineWordsPlaced != nullptr) {
    PiecesTaken = 0;
    if (!off_) nextLines_ = Checkpoints.front().MainLines;
}

PassPieces::~PassPieces() = default;

bool PassPieces::Start() {
    bool withListing = withListing_;
    bool withObject = withObject_;
    auto assemble = [this, withListing, withObject](std::size_t piece, PieceSlot& slot) {
        const LineCheckpoint& from = Checkpoints[piece];
        const LineCheckpoint& to = Checkpoints[piece + 1];
        slot.Listing.Clear();
        slot.Words.clear();
        // Room for what the lines usually give at once: growing by doubling touches more pages.
        const std::uint32_t lines = to.MainLines - from.MainLines;
        slot.Listing.Reserve(static_cast<std::size_t>(to.Mark - from.Mark) +
                             ListingPerLine * lines);
        slot.Words.reserve(WordsPerLine * lines);
        slot.Assembled = false;
        PieceListing = &slot.Listing;
        PieceWords = withObject ? &slot.Words : nullptr;
        PieceMark = from.Mark;
        MainLinesRead = from.MainLines;
        LineNumber = from.LineNumber;
        LocationCounter = from.LocationCounter;
        IncludeDepth = 0;
        EndReached = false;
        ErrorText.clear();
        bool assembled = true;
        while (assembled && MainLinesRead < to.MainLines && !pool_->Stopping())
            assembled =
                NextSourceLine() && AssemblePass2Line(withListing, withObject) && !EndReached;
        slot.Assembled = assembled && MainLinesRead == to.MainLines;
        slot.End = StateHere(PieceMark);
    };
    // The stretch after the last checkpoint is the main thread's.
    std::size_t end = Checkpoints.size() - 1;
    try {
        pool_ = std::make_unique<PiecePool>(0, end, assemble);
        pool_->HelpWith([assemble](std::size_t piece, PieceSlot& slot) {
            KeptPassState kept;
            assemble(piece, slot);
        });
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (pool_->Start(HelpedWorkersFor(end))) return true;
    pool_.reset();
    return false;
}

void PassPieces::Output(const PieceSlot& slot) {
    if (withListing_ && !slot.Listing.Empty()) Hooks.WriteListing(slot.Listing.Text());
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
        if (pool_ == nullptr) {
            off_ = true;
            return false;
        }
        if (next_ < Checkpoints.size() - 1) {
            pool_->WaitFor(next_, false);
            pool_->Release(next_);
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
    // The main source's bytes are pass 1's: the workers may read them. The main thread reads
    // the first piece as a worker does too, not through the reader that the workers read.
    if (pool_ == nullptr && (!atCheckpoint || !Start())) {
        off_ = true;
        return false;
    }
    // At its checkpoint the main thread takes later pieces itself while this one is not done.
    const PieceSlot& slot = pool_->WaitFor(piece, atCheckpoint);
    bool taken = atCheckpoint && slot.Assembled;
    if (taken) {
        Output(slot);
        ++PiecesTaken;
        SourceMarks.Seek(slot.End.Mark);
        MainLinesRead = slot.End.MainLines;
        LineNumber = slot.End.LineNumber;
        LocationCounter = slot.End.LocationCounter;
    }
    pool_->Release(piece);
    return taken;
}

} // namespace asmcore
