// A host for the core that serves sources from memory and collects its output.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace asmtest {

using SourceFiles = std::map<std::string, std::vector<std::string>>;

inline const std::string MainName = "MAIN";

struct HostRecord {
    std::string object;
    std::string listing;
    std::size_t objectWrites = 0; // WriteObject calls
    std::size_t listingWrites = 0;
    int linesRead = 0; // lines delivered by ReadSourceLine
    int pops = 0;      // PopInclude calls
    std::vector<std::string> pushedNames;
};

// The state seen by the hooks; Install resets it and sets the files.
extern HostRecord Host;

// Installs the memory hooks with these files; the main source is MainName.
void Install(const SourceFiles& files);
// The files the hooks serve, to change them between the passes.
SourceFiles& ServedFiles();

struct Outcome {
    bool pass1 = false;
    bool pass2 = false;
    std::string error;
    int lineNumber = 0;
    int column = 0;
    int includeDepth = 0;
    std::string lineText;
};

// Pass 1, then, if it succeeded, pass 2 with both outputs.
Outcome AssembleFiles(const SourceFiles& files, bool withListing = true, bool withObject = true);
Outcome Assemble(const std::vector<std::string>& mainLines);

// The object or listing text as lines without their CR LF (each must have one).
std::vector<std::string> SplitLines(const std::string& text);

// The program words in Intel HEX records, by word address; checks every checksum.
std::map<unsigned, unsigned> ObjectWords(const std::string& object);

} // namespace asmtest
