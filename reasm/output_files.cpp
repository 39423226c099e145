#include "reasm/output_files.h"

#include "common/dos_text_file.h"
#include "common/hex_text.h"
#include "common/run_time_error.h"
#include "reasm/decode_word.h"

#include <cstdint>
#include <string_view>

namespace reasm {

namespace {

constexpr std::string_view LineEnd = "\r\n";

// Appends the lines of a reassembly, numbering them as it goes.
class ReassemblyLines {
public:
    explicit ReassemblyLines(std::string& text) : text_(text) {}

    void WriteOrgBlock(unsigned address) {
        WriteLine(std::string(22, ' '), {});
        WriteLine(common::Hex4(address) + std::string(18, ' '),
                  "     ORG    " + std::to_string(address));
    }

    void WriteCodeLine(unsigned address, std::uint16_t value) {
        WriteLine(common::Hex4(address) + " " + common::Bin14(value), "     " + DecodeWord(value));
    }

private:
    // Columns 1 to 22, the line number in columns 23 to 27, then the rest.
    void WriteLine(const std::string& head, const std::string& tail) {
        std::string number = std::to_string(OutputLineNo++);
        text_ += head;
        text_.append(number.size() < 5 ? 5 - number.size() : 0, ' ');
        text_ += number;
        text_ += tail;
        text_ += LineEnd;
    }

    std::string& text_;
    int OutputLineNo = 1;
};

void WriteFile(const std::string& name, std::string_view bytes) {
    common::DosFileWriter file;
    if (!file.Create(name) || !file.Write(bytes) || !file.Close())
        throw common::IoFailure{file.Error(), name};
}

} // namespace

std::string ReassemblyText(const ProgramMemory& memory) {
    std::string text;
    ReassemblyLines lines(text);
    bool gapPending = true;
    for (unsigned address = 0; address < WordCount; ++address) {
        if (!memory.WordUsed[address]) {
            gapPending = true;
            continue;
        }
        if (gapPending) lines.WriteOrgBlock(address);
        gapPending = false;
        lines.WriteCodeLine(address, memory.Word(address));
    }
    return text;
}

void WriteOutputFiles(const ProgramMemory& memory, const std::string& reassemblyName,
                      const std::string& imageName) {
    WriteFile(reassemblyName, ReassemblyText(memory));
    const auto& image = memory.ProgramImage;
    WriteFile(imageName, {reinterpret_cast<const char*>(image.data()), image.size()});
}

} // namespace reasm
