#include "asmcore/symbols.h"

#include "asmcore/messages.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <new>
#include <string>
#include <vector>

namespace asmcore {

namespace {

// The index beside SymbolList: open addressing with linear probing over a power-of-two
// number of slots, at most three quarters of them used (fewer slots are fewer pages to
// touch). Each slot holds the newest record of its name, so a lookup finds what a search of
// the list from its front would find. A slot is eight bytes: the record's address in the low
// 48 bits, where the system's addresses lie, and the top 16 bits of the name's hash above
// them, so that a probe reads a record only where its name is almost certainly the one sought.
class IndexSlot {
public:
    static constexpr unsigned AddressBits = 48;

    // Whether a slot can hold the record at that address.
    static bool Holds(const SymbolRecord* record) {
        return reinterpret_cast<std::uintptr_t>(record) >> AddressBits == 0;
    }
    IndexSlot() = default;
    IndexSlot(const SymbolRecord* record, std::uint32_t hash)
        : bits_(reinterpret_cast<std::uintptr_t>(record) | std::uint64_t{Tag(hash)}
                                                               << AddressBits) {}

    bool Empty() const { return bits_ == 0; }
    bool Tagged(std::uint32_t hash) const { return bits_ >> AddressBits == Tag(hash); }
    const SymbolRecord* Record() const {
        const std::uint64_t address = bits_ & ((std::uint64_t{1} << AddressBits) - 1);
        return reinterpret_cast<const SymbolRecord*>(address); // NOLINT(performance-no-int-to-ptr)
    }

private:
    static std::uint32_t Tag(std::uint32_t hash) { return hash >> 16; }

    std::uint64_t bits_ = 0;
};
static_assert(sizeof(std::uintptr_t) == sizeof(std::uint64_t));

std::vector<IndexSlot> IndexSlots;
std::size_t IndexedNames = 0;

constexpr std::size_t FirstIndexSize = 256;

// Little-endian loads of 8 and 4 bytes.
std::uint64_t Load8(const char* bytes) {
    std::uint64_t value = 0;
    std::memcpy(&value, bytes, 8);
    return value;
}
std::uint64_t Load4(const char* bytes) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes, 4);
    return value;
}

// The name's bytes eight at a time (the last eight overlapping the ones before; a shorter name
// in one piece of its first and last bytes), each mixed in by a multiplication; the length
// keeps apart the names whose pieces are the same.
std::uint32_t HashName(std::string_view name) {
    constexpr std::uint64_t odd = 0x9E3779B97F4A7C15u;
    const char* bytes = name.data();
    std::size_t length = name.size();
    std::uint64_t hash = length * odd;
    auto mix = [&hash](std::uint64_t piece) {
        hash = (hash ^ piece) * odd;
        hash ^= hash >> 29;
    };
    if (length >= 8) {
        for (std::size_t at = 0; at + 8 < length; at += 8)
            mix(Load8(bytes + at));
        mix(Load8(bytes + length - 8));
    } else if (length >= 4) {
        mix(Load4(bytes) | Load4(bytes + length - 4) << 32);
    } else if (length > 0) {
        mix(static_cast<unsigned char>(bytes[0]) |
            std::uint64_t{static_cast<unsigned char>(bytes[length / 2])} << 8 |
            std::uint64_t{static_cast<unsigned char>(bytes[length - 1])} << 16);
    }
    return static_cast<std::uint32_t>((hash * odd) >> 32);
}

// Whether the two names are the same, read in pieces as HashName reads them (a call of memcmp
// costs more than the few bytes of a name).
bool SameName(std::string_view one, std::string_view other) {
    std::size_t length = one.size();
    if (other.size() != length) return false;
    const char* a = one.data();
    const char* b = other.data();
    if (length >= 8) {
        for (std::size_t at = 0; at + 8 < length; at += 8)
            if (Load8(a + at) != Load8(b + at)) return false;
        return Load8(a + length - 8) == Load8(b + length - 8);
    }
    if (length >= 4)
        return ((Load4(a) ^ Load4(b)) | (Load4(a + length - 4) ^ Load4(b + length - 4))) == 0;
    return length == 0 ||
           (a[0] == b[0] && a[length / 2] == b[length / 2] && a[length - 1] == b[length - 1]);
}

// The slot holding that name, or the empty slot where it belongs.
IndexSlot& SlotFor(std::vector<IndexSlot>& slots, std::string_view name, std::uint32_t hash) {
    std::size_t mask = slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        IndexSlot& slot = slots[i];
        if (slot.Empty() || (slot.Tagged(hash) && SameName(slot.Record()->name, name))) return slot;
    }
}

// Whether so many slots hold so many names.
bool SlotsHold(std::size_t slots, std::size_t names) {
    return 4 * names <= 3 * slots;
}

// Room for so many names in all; throws std::bad_alloc, leaving the index as it was.
void ReserveIndexSlots(std::size_t names) {
    if (SlotsHold(IndexSlots.size(), names)) return;
    std::size_t size = IndexSlots.empty() ? FirstIndexSize : 2 * IndexSlots.size();
    while (!SlotsHold(size, names))
        size *= 2;
    std::vector<IndexSlot> grown(size);
    for (const IndexSlot& slot : IndexSlots) {
        if (slot.Empty()) continue;
        std::string_view name = slot.Record()->name;
        SlotFor(grown, name, HashName(name)) = slot;
    }
    IndexSlots.swap(grown);
}

// Room for one more name; throws std::bad_alloc, leaving the index as it was. Mostly there
// is room, which is told here without a call.
inline void ReserveIndexSlot() {
    if (!SlotsHold(IndexSlots.size(), IndexedNames + 1)) ReserveIndexSlots(IndexedNames + 1);
}

// The record at the list's front, filed in its slot of the index, which has room for it.
void PutRecord(IndexSlot& slot, SymbolRecord* record, std::uint32_t hash) {
    record->next = SymbolList;
    SymbolList = record;
    if (slot.Empty()) ++IndexedNames;
    slot = {record, hash};
}

// Each name stands in a field of four bytes, "EQU" with a blank after it, which the symbol
// list copies whole.
constexpr std::size_t KindField = 4;
std::string_view KindName(SymbolKind kind) {
    static constexpr char Fields[] = "CODEEQU ";
    return kind == SymbolKind::Code ? std::string_view(Fields, KindField)
                                    : std::string_view(Fields + KindField, 3);
}

} // namespace

void ClearSymbols() {
    std::vector<IndexSlot>().swap(IndexSlots);
    IndexedNames = 0;
    while (SymbolList != nullptr) {
        SymbolRecord* older = SymbolList->next;
        delete SymbolList;
        SymbolList = older;
    }
}

const SymbolRecord* LookUpSymbol(std::string_view name, std::uint32_t hash) {
    if (IndexSlots.empty()) return nullptr;
    return SlotFor(IndexSlots, name, hash).Record();
}

const SymbolRecord* LookUpSymbol(std::string_view name) {
    return LookUpSymbol(name, HashName(name));
}

constinit thread_local bool SymbolsWithheld = false;
constinit thread_local SymbolStandIn* StandIn = nullptr;

namespace {

// Out of the way of the lookups of the passes on the main thread.
[[gnu::cold, gnu::noinline]] const SymbolRecord* WithheldSymbol(std::string_view name) {
    if (StandIn == nullptr) return nullptr;
    ++StandIn->Lookups;
    StandIn->LastName = name;
    return &StandIn->Record;
}

} // namespace

const SymbolRecord* FindSymbol(std::string_view name) {
    const SymbolRecord* symbol = SymbolsWithheld ? WithheldSymbol(name) : LookUpSymbol(name);
    if (symbol == nullptr) SetErrorText(messages::LabelNotFound);
    return symbol;
}

std::uint32_t SymbolHash(std::string_view name) {
    return HashName(name);
}

std::unique_ptr<SymbolRecord> MakeSymbolRecord(std::string_view name) {
    // Made in place: a record moved from a temporary copies a short name once more.
    return std::unique_ptr<SymbolRecord>(
        new SymbolRecord{nullptr, std::string(name), SymbolKind::Code, 0});
}

bool AddSymbol(std::string_view name, SymbolKind kind, std::int32_t value) {
    std::uint32_t hash = HashName(name);
    try {
        ReserveIndexSlot();
        std::unique_ptr<SymbolRecord> record = MakeSymbolRecord(name);
        record->kind = kind;
        record->value = value;
        if (!IndexSlot::Holds(record.get())) throw std::bad_alloc(); // memory the index cannot file
        PutRecord(SlotFor(IndexSlots, name, hash), record.release(), hash);
    } catch (const std::bad_alloc&) {
        SetErrorText(messages::OutOfMemory);
        return false;
    }
    return true;
}

bool AddNewSymbol(std::unique_ptr<SymbolRecord>& record, std::uint32_t hash, SymbolKind kind,
                  std::int32_t value) {
    try {
        ReserveIndexSlot();
    } catch (const std::bad_alloc&) {
        return false;
    }
    IndexSlot& slot = SlotFor(IndexSlots, record->name, hash);
    if (!slot.Empty() || !IndexSlot::Holds(record.get())) return false;
    record->kind = kind;
    record->value = value;
    PutRecord(slot, record.release(), hash);
    return true;
}

std::size_t SymbolNames() {
    return IndexedNames;
}

void ExpectSymbols(std::size_t names) {
    try {
        ReserveIndexSlots(names);
    } catch (const std::bad_alloc&) {
        // the index grows as the names come
    }
}

void PrefetchSymbol(std::uint32_t hash) {
    if (!IndexSlots.empty()) __builtin_prefetch(&IndexSlots[hash & (IndexSlots.size() - 1)]);
}

void WriteSymbolList() {
    Hooks.WriteListing("Symbol-Liste:\r\n");
    constexpr std::size_t ValueColumns = 8;
    constexpr std::size_t NameColumn = 14; // where the colon before the name stands at the least
    // A host that offers the main source's marks takes many listing lines in one call: the
    // lines go to it in pieces of this size at the least, small enough for it to collect as it
    // collects the lines of pass 2; to any other host one by one.
    constexpr std::size_t PieceBytes = 8 * 1024;
    const std::size_t handOverAt = SourceMarks.Mark != nullptr ? PieceBytes : 0;
    // The parts of a line are copied in whole blocks of a fixed size, each overwriting what the
    // one before wrote beyond its part: the piece has this much room beyond its last line.
    constexpr std::size_t Block = 16;
    std::string piece; // the lines are built in it where they go out
    std::size_t filled = 0;
    for (const SymbolRecord* record = SymbolList; record != nullptr; record = record->next) {
        char digits[Block]{};
        auto length = static_cast<std::size_t>(
            std::to_chars(digits, std::end(digits), record->value).ptr - digits);
        std::size_t blanks = length < ValueColumns ? ValueColumns - length : 0;
        std::string_view kind = KindName(record->kind);
        std::size_t head = std::max(blanks + length + 3 + kind.size(), NameColumn);
        std::size_t lineLength = head + 3 + record->name.size() + 2;
        if (piece.size() < filled + lineLength + Block)
            piece.resize(handOverAt + lineLength + Block);
        char* line = piece.data() + filled;
        std::fill_n(line, ValueColumns, ' ');
        std::memcpy(line + blanks, digits, Block);
        char* at = line + blanks + length;
        std::copy_n(" : ", 3, at);
        // The kind's whole field: a blank after a shorter name is among those before the name.
        std::copy_n(kind.data(), KindField, at + 3);
        std::fill(at + 3 + kind.size(), line + head, ' ');
        at = std::copy_n(" : ", 3, line + head);
        at = std::copy_n(record->name.data(), record->name.size(), at);
        std::copy_n("\r\n", 2, at);
        filled += lineLength;
        if (filled >= handOverAt) {
            Hooks.WriteListing({piece.data(), filled});
            filled = 0;
        }
    }
    if (filled != 0) Hooks.WriteListing({piece.data(), filled});
}

} // namespace asmcore
