#include "asmcore/symbols.h"

#include "asmcore/messages.h"

#include <new>
#include <string>

namespace asmcore {

namespace {

std::string_view KindName(SymbolKind kind) {
    return kind == SymbolKind::Code ? "CODE" : "EQU";
}

std::string RightAligned(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

} // namespace

void ClearSymbols() {
    while (SymbolList != nullptr) {
        SymbolRecord* older = SymbolList->next;
        delete SymbolList;
        SymbolList = older;
    }
}

const SymbolRecord* FindSymbol(std::string_view name) {
    for (const SymbolRecord* record = SymbolList; record != nullptr; record = record->next)
        if (record->name == name) return record;
    SetErrorText(messages::LabelNotFound);
    return nullptr;
}

bool AddSymbol(std::string_view name, SymbolKind kind, std::int32_t value) {
    try {
        SymbolList = new SymbolRecord{SymbolList, std::string(name), kind, value};
    } catch (const std::bad_alloc&) {
        SetErrorText(messages::OutOfMemory);
        return false;
    }
    return true;
}

void WriteSymbolList() {
    Hooks.WriteListing("Symbol-Liste:\r\n");
    for (const SymbolRecord* record = SymbolList; record != nullptr; record = record->next) {
        std::string line = RightAligned(std::to_string(record->value), 8);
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
