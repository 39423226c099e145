// Program addresses and the source lines that placed their words, both ways.
#pragma once

#include "ide/assemble/ide_assembler_host.h"
#include "platform/editor/file_editor_core.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ide {

struct SourceLine {
    std::string FileName; // absolute, as editor windows name their files
    int Line = 0;         // from 0, as the editor counts
    bool operator==(const SourceLine&) const = default;
};

class LineTable {
public:
    LineTable() = default;
    explicit LineTable(const std::vector<LineMapping>& mappings);

    // The line whose words include the address.
    std::optional<SourceLine> LineOf(std::uint16_t address) const;
    // The first address of a line that placed words.
    std::optional<std::uint16_t> AddressOf(const SourceLine& line) const;
    // The absolute names of the files that placed words.
    const std::vector<std::string>& FileNames() const { return files_; }
    bool IsEmpty() const { return entries_.empty(); }

private:
    struct Entry {
        std::uint16_t Address;
        std::uint16_t WordCount;
        std::uint16_t File; // index into files_
        int Line;
    };
    std::vector<Entry> entries_; // in source order
    std::vector<int> entryAt_;   // by address: the entry that placed the word, -1 for none
    std::vector<std::string> files_;
};

} // namespace ide
