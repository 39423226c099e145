#include "asmcore/symbols.h"

#include "asmcore/messages.h"

#include <charconv>
#include <cstddef>
#include <iterator>
#include <new>
#include <string>
#include <vector>

namespace asmcore {

namespace {

// The index beside SymbolList: open addressing with linear probing over a power-of-two
// number of slots, at most three quarters of them used (fewer slots are fewer pages to
// touch). Each slot holds the newest record of its name, so a lookup finds what a search of
// the list from its front would find.
struct IndexSlot {
    const SymbolRecord* record = nullptr;
    std::uint32_t hash = 0;
};

std::vector<IndexSlot> IndexSlots;
std::size_t IndexedNames = 0;

constexpr std::size_t FirstIndexSize = 256;

// FNV-1a over the name's bytes.
std::uint32_t HashName(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// The slot holding that name, or the empty slot where it belongs.
IndexSlot& SlotFor(std::vector<IndexSlot>& slots, std::string_view name, std::uint32_t hash) {
    std::size_t mask = slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        IndexSlot& slot = slots[i];
        if (slot.record == nullptr || (slot.hash == hash && slot.record->name == name)) return slot;
    }
}

// Room for one more name; throws std::bad_alloc, leaving the index as it was.
void ReserveIndexSlot() {
    if (4 * (IndexedNames + 1) <= 3 * IndexSlots.size()) return;
    std::vector<IndexSlot> grown(IndexSlots.empty() ? FirstIndexSize : 2 * IndexSlots.size());
    for (const IndexSlot& slot : IndexSlots)
        if (slot.record != nullptr) SlotFor(grown, slot.record->name, slot.hash) = slot;
    IndexSlots.swap(grown);
}

std::string_view KindName(SymbolKind kind) {
    return kind == SymbolKind::Code ? "CODE" : "EQU";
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

const SymbolRecord* LookUpSymbol(std::string_view name) {
    if (IndexSlots.empty()) return nullptr;
    return SlotFor(IndexSlots, name, HashName(name)).record;
}

const SymbolRecord* FindSymbol(std::string_view name) {
    const SymbolRecord* symbol = LookUpSymbol(name);
    if (symbol == nullptr) SetErrorText(messages::LabelNotFound);
    return symbol;
}

bool AddSymbol(std::string_view name, SymbolKind kind, std::int32_t value) {
    try {
        ReserveIndexSlot();
        SymbolList = new SymbolRecord{SymbolList, std::string(name), kind, value};
    } catch (const std::bad_alloc&) {
        SetErrorText(messages::OutOfMemory);
        return false;
    }
    std::uint32_t hash = HashName(name);
    IndexSlot& slot = SlotFor(IndexSlots, name, hash);
    if (slot.record == nullptr) ++IndexedNames;
    slot = {SymbolList, hash};
    return true;
}

void WriteSymbolList() {
    Hooks.WriteListing("Symbol-Liste:\r\n");
    std::string line; // every line is built in this one buffer
    for (const SymbolRecord* record = SymbolList; record != nullptr; record = record->next) {
        char digits[12];
        std::size_t length = static_cast<std::size_t>(
            std::to_chars(digits, std::end(digits), record->value).ptr - digits);
        line.assign(length < 8 ? 8 - length : 0, ' ');
        line.append(digits, length);
        line += " : ";
        line += KindName(record->kind);
        if (line.size() < 14) line.resize(14, ' ');
        line += " : ";
        line += record->name;
        line += "\r\n";
        Hooks.WriteListing(line);
    }
}

} // namespace asmcore
