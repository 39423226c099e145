// Arbitrary source text through both passes of the assembler core and its symbol list, read
// by the text-file host that telmur and the IDE use. The data is a main source and up to four
// include files, split at NUL bytes; an include segment starts with its file name, ended by
// LF. The main source is named "MAIN". The files lie in a temporary directory.
#include "asmcore/assembler.h"
#include "asmhost/text_file_host.h"
#include "common/dos_text_file.h"
#include "common/include_stack.h"
#include "tests/fuzz/temp_directory.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::size_t MaxIncludeFiles = 4;

// Every piece of output is one or more whole lines.
void WriteOutput(std::string_view text) {
    if (!text.ends_with("\r\n")) __builtin_trap();
}

// False when the name cannot be a file here (too long, say).
bool WriteFile(const std::string& name, const std::string& bytes) {
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (file == nullptr) return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fclose(file) != 0)
        std::abort();
    return true;
}

void WriteSegments(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> segments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && segments.size() <= MaxIncludeFiles)
            segments.emplace_back();
        else
            segments.back() += static_cast<char>(data[i]);
    }
    if (!WriteFile("MAIN", segments[0])) std::abort();
    std::set<std::string> written = {"MAIN"};
    for (std::size_t k = 1; k < segments.size(); ++k) {
        const std::string& segment = segments[k];
        std::size_t end = std::min(segment.find('\n'), segment.size());
        std::string name = segment.substr(0, end);
        if (name.find('/') != std::string::npos || !written.insert(name).second) continue;
        WriteFile(name, segment.substr(std::min(end + 1, segment.size())));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::InTempDirectory inTemp;
    WriteSegments(data, size);
    asmcore::InitCore();
    // A file that fails to be read here is a fault of the host.
    if (asmhost::StartRun("MAIN", asmhost::FailurePolicy::Abort) != asmhost::SourceOpen::Opened)
        std::abort();
    asmhost::InstallHooks();
    asmcore::Hooks.WriteObject = WriteOutput;
    asmcore::Hooks.WriteListing = WriteOutput;
    if (asmcore::AssemblePass1() && asmcore::AssemblePass2(true, true)) asmcore::WriteSymbolList();
    if (asmcore::ErrorText.size() > asmcore::MaxErrorLength) __builtin_trap();
    if (asmcore::LineText.size() > common::MaxLineLength) __builtin_trap();
    if (asmcore::IncludeDepth < 0 || asmcore::IncludeDepth >= common::IncludeStackSize)
        __builtin_trap();
    asmhost::CloseSources();
    asmcore::ClearSymbols();
    return 0;
}
