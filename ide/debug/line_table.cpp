#include "ide/debug/line_table.h"

#include <algorithm>

namespace ide {

namespace {

constexpr unsigned AddressSpace = 0x2000; // the words an assembly can place

} // namespace

LineTable::LineTable(const std::vector<LineMapping>& mappings) : entryAt_(AddressSpace, -1) {
    for (const LineMapping& mapping : mappings) {
        std::string file = platform::EditorFileName(mapping.FileName);
        auto known = std::find(files_.begin(), files_.end(), file);
        if (known == files_.end()) known = files_.insert(files_.end(), file);
        int index = static_cast<int>(entries_.size());
        entries_.push_back({mapping.Address, mapping.WordCount,
                            static_cast<std::uint16_t>(known - files_.begin()), mapping.Line - 1});
        // A later line placing the same address wins, as in the HEX file.
        for (unsigned a = mapping.Address;
             a < mapping.Address + mapping.WordCount && a < AddressSpace; ++a)
            entryAt_[a] = index;
    }
}

std::optional<SourceLine> LineTable::LineOf(std::uint16_t address) const {
    if (address >= entryAt_.size() || entryAt_[address] < 0) return std::nullopt;
    const Entry& entry = entries_[static_cast<std::size_t>(entryAt_[address])];
    return SourceLine{files_[entry.File], entry.Line};
}

std::optional<std::uint16_t> LineTable::AddressOf(const SourceLine& line) const {
    auto file = std::find(files_.begin(), files_.end(), line.FileName);
    if (file == files_.end()) return std::nullopt;
    auto index = static_cast<std::uint16_t>(file - files_.begin());
    for (const Entry& entry : entries_)
        if (entry.File == index && entry.Line == line.Line &&
            entryAt_[entry.Address] == static_cast<int>(&entry - entries_.data()))
            return entry.Address;
    return std::nullopt;
}

} // namespace ide
