// Arbitrary source text through both passes of the assembler core and its symbol list.
// The data is a main source and up to four include files, split at NUL bytes; an include
// segment starts with its file name, ended by LF. The main source is named "MAIN".
#include "asmcore/assembler.h"
#include "tests/fuzz/memory_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int StackSize = 8; // the main source and 7 nested include files
constexpr std::size_t MaxIncludeFiles = 4;

struct ServedFile {
    std::string name;
    std::string bytes;
};

std::vector<ServedFile> Files;
std::array<fuzz::MemoryTextReader, StackSize> Open;
std::array<std::int16_t, StackSize> ResumeLines{};

const ServedFile* FindFile(const std::string& name) {
    for (const ServedFile& file : Files)
        if (file.name == name) return &file;
    return nullptr;
}

// The same rules as telmur's hooks, on memory.
bool ReadSourceLine() {
    fuzz::MemoryTextReader& source = Open.at(static_cast<std::size_t>(asmcore::IncludeDepth));
    asmcore::LineText.clear();
    bool hadLine = !source.AtEnd();
    source.ReadLine(asmcore::LineText);
    asmcore::LineColumn = 1;
    return hadLine;
}

void RewindSource() {
    Open[0].Open(Files[0].bytes);
}

void PushInclude(const std::string& fileName, std::int16_t lineNumber) {
    ResumeLines.at(static_cast<std::size_t>(asmcore::IncludeDepth)) =
        static_cast<std::int16_t>(lineNumber + 1);
    if (asmcore::IncludeDepth + 1 >= StackSize) {
        asmcore::SetErrorText("zu viele verschachtelte Include-Dateien");
        return;
    }
    ++asmcore::IncludeDepth;
    const ServedFile* file = fileName.empty() ? nullptr : FindFile(fileName);
    if (file == nullptr) {
        Open.at(static_cast<std::size_t>(asmcore::IncludeDepth)).Close();
        asmcore::SetErrorText("kann Datei \"" + fileName + "\" nicht finden");
        return;
    }
    Open.at(static_cast<std::size_t>(asmcore::IncludeDepth)).Open(file->bytes);
}

std::int16_t PopInclude() {
    Open.at(static_cast<std::size_t>(asmcore::IncludeDepth)).Close();
    --asmcore::IncludeDepth;
    return ResumeLines.at(static_cast<std::size_t>(asmcore::IncludeDepth));
}

std::size_t OutputBytes = 0;

void WriteOutput(const std::string& text) {
    OutputBytes += text.size();
    // Every piece of output is one or more whole lines.
    if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0) __builtin_trap();
}

void SplitData(const std::uint8_t* data, std::size_t size) {
    Files.clear();
    std::vector<std::string> segments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && segments.size() <= MaxIncludeFiles)
            segments.emplace_back();
        else
            segments.back() += static_cast<char>(data[i]);
    }
    Files.push_back({"MAIN", segments[0]});
    for (std::size_t k = 1; k < segments.size(); ++k) {
        std::size_t end = segments[k].find('\n');
        if (end == std::string::npos) end = segments[k].size();
        Files.push_back({segments[k].substr(0, end), segments[k].substr(end + (end < segments[k].size()))});
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SplitData(data, size);
    for (fuzz::MemoryTextReader& reader : Open)
        reader.Close();
    asmcore::InitCore();
    asmcore::Hooks = {ReadSourceLine, RewindSource, PushInclude,
                      PopInclude,     WriteOutput,  WriteOutput};
    OutputBytes = 0;
    if (asmcore::AssemblePass1() && asmcore::AssemblePass2(true, true))
        asmcore::WriteSymbolList();
    if (asmcore::ErrorText.size() > asmcore::MaxErrorLength) __builtin_trap();
    if (asmcore::LineText.size() > 255) __builtin_trap();
    if (asmcore::IncludeDepth < 0 || asmcore::IncludeDepth >= StackSize) __builtin_trap();
    asmcore::ClearSymbols();
    return 0;
}
