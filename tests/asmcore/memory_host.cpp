#include "tests/asmcore/memory_host.h"

#include "asmcore/assembler.h"

#include <gtest/gtest.h>

namespace asmtest {

HostRecord Host;

namespace {

struct OpenFile {
    const std::vector<std::string>* lines;
    std::size_t next;
};

SourceFiles Files;
std::vector<OpenFile> Stack;
std::vector<std::int16_t> ResumeLines;

bool ReadSourceLine() {
    OpenFile& file = Stack.at(static_cast<std::size_t>(asmcore::IncludeDepth));
    asmcore::LineColumn = 1;
    if (file.next >= file.lines->size()) return false;
    asmcore::LineText = (*file.lines)[file.next++];
    ++Host.linesRead;
    return true;
}

void RewindSource() {
    Stack.assign(1, OpenFile{&Files.at(MainName), 0});
    ResumeLines.assign(1, 0);
}

void PushInclude(const std::string& name, std::int16_t lineNumber) {
    Host.pushedNames.push_back(name);
    ResumeLines.back() = static_cast<std::int16_t>(lineNumber + 1);
    auto found = Files.find(name);
    if (found == Files.end()) {
        asmcore::SetErrorText("kann Datei \"" + name + "\" nicht finden");
        return;
    }
    Stack.push_back(OpenFile{&found->second, 0});
    ResumeLines.push_back(0);
    ++asmcore::IncludeDepth;
}

std::int16_t PopInclude() {
    ++Host.pops;
    Stack.pop_back();
    ResumeLines.pop_back();
    --asmcore::IncludeDepth;
    return ResumeLines.back();
}

void WriteObject(std::string_view text) {
    Host.object += text;
    ++Host.objectWrites;
}
void WriteListing(std::string_view text) {
    Host.listing += text;
    ++Host.listingWrites;
}

} // namespace

void Install(const SourceFiles& files) {
    Files = files;
    Host = HostRecord{};
    asmcore::InitCore();
    asmcore::Hooks = {ReadSourceLine, RewindSource, PushInclude,
                      PopInclude,     WriteObject,  WriteListing};
}

SourceFiles& ServedFiles() {
    return Files;
}

Outcome AssembleFiles(const SourceFiles& files, bool withListing, bool withObject) {
    Install(files);
    Outcome outcome;
    outcome.pass1 = asmcore::AssemblePass1();
    if (outcome.pass1) outcome.pass2 = asmcore::AssemblePass2(withListing, withObject);
    outcome.error = asmcore::ErrorText;
    outcome.lineNumber = asmcore::LineNumber;
    outcome.column = asmcore::LineColumn;
    outcome.includeDepth = asmcore::IncludeDepth;
    outcome.lineText = asmcore::LineText;
    return outcome;
}

Outcome Assemble(const std::vector<std::string>& mainLines) {
    return AssembleFiles(SourceFiles{{MainName, mainLines}});
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "text without a final CR LF: " << text.substr(start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::map<unsigned, unsigned> ObjectWords(const std::string& object) {
    std::map<unsigned, unsigned> words;
    for (const std::string& record : SplitLines(object)) {
        EXPECT_EQ(record[0], ':');
        std::vector<unsigned> bytes;
        for (std::size_t i = 1; i + 1 < record.size(); i += 2)
            bytes.push_back(static_cast<unsigned>(std::stoul(record.substr(i, 2), nullptr, 16)));
        unsigned sum = 0;
        for (unsigned b : bytes)
            sum += b;
        EXPECT_EQ(sum & 0xFF, 0u) << record;
        if (bytes.size() < 5 || bytes[3] != 0) continue;
        unsigned address = bytes[1] * 256 + bytes[2];
        for (unsigned i = 0; i < bytes[0]; ++i) {
            unsigned at = address + i;
            unsigned& word = words[at / 2];
            word |= (at % 2 == 0) ? bytes[4 + i] : bytes[4 + i] << 8;
        }
    }
    return words;
}

} // namespace asmtest
