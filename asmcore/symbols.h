// The symbol table: a linked list, newest symbol first, with a hash index for lookups.
#pragma once

#include "asmcore/assembler.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace asmcore {

// The newest record of that exact name (letter case counts); nullptr when there is none.
const SymbolRecord* LookUpSymbol(std::string_view name);
// The same for a name of that SymbolHash.
const SymbolRecord* LookUpSymbol(std::string_view name, std::uint32_t hash);
// The same, with "Marke nicht gefunden" in ErrorText when there is none.
const SymbolRecord* FindSymbol(std::string_view name);
// While set on a thread, FindSymbol finds no symbol there: pass 1's workers leave the symbols,
// which the main thread changes, alone.
extern constinit thread_local bool SymbolsWithheld;
// While symbols are withheld and StandIn is set, FindSymbol gives its record for every name,
// counting the names it was asked for and keeping the last.
struct SymbolStandIn {
    SymbolRecord Record{nullptr, {}, SymbolKind::Equ, 0};
    unsigned Lookups = 0;
    std::string_view LastName;
};
extern constinit thread_local SymbolStandIn* StandIn;
// Puts a new record at the front; false, with "Assembler out of RAM", when memory is out
// (for the record or for the index): the list and the index are unchanged then.
bool AddSymbol(std::string_view name, SymbolKind kind, std::int32_t value);

// The hash under which the index files the name; it depends on the name alone.
std::uint32_t SymbolHash(std::string_view name);
// A record of the name made ahead for AddNewSymbol, on any thread; throws std::bad_alloc.
std::unique_ptr<SymbolRecord> MakeSymbolRecord(std::string_view name);
// Puts a record made ahead, of a name that has none yet, at the list's front, of that kind and
// value, filed under the name's SymbolHash; false, the list unchanged, the record left and no
// message, when the name has one or memory is out.
bool AddNewSymbol(std::unique_ptr<SymbolRecord>& record, std::uint32_t hash, SymbolKind kind,
                  std::int32_t value);
// The names that the index holds.
std::size_t SymbolNames();
// Makes room in the index for so many names in all at once, where memory allows, so that it
// need not grow step by step as they come.
void ExpectSymbols(std::size_t names);
// Fetches the index's slot of that hash into the cache ahead of a lookup.
void PrefetchSymbol(std::uint32_t hash);

} // namespace asmcore
