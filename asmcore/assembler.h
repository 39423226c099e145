// The two-pass PIC16C71 assembler core: what its hosts see.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace asmcore {

// The six host procedures; the core calls them only from within its three operations.
struct AsmHooks {
    bool (*ReadSourceLine)();
    void (*RewindSource)();
    void (*PushInclude)(const std::string& fileName, std::int16_t lineNumber);
    std::int16_t (*PopInclude)();
    void (*WriteObject)(std::string_view text);
    void (*WriteListing)(std::string_view text);
};

// What a host offers so that the passes can assemble stretches of the main source on several
// threads at once: a mark stands for a place in the main source as its bytes were read, and
// tells apart the marks of bytes read again. Within one reading marks are ordered as their
// places, and mark + n is n bytes further on. All nullptr: the passes go line by line. With
// them, one call of WriteListing may carry the listing lines of many source lines or symbols.
struct MainSourceMarks {
    // The mark of the main source's next line.
    std::uint64_t (*Mark)();
    // The main source goes on at a mark of a line that this pass read.
    void (*Seek)(std::uint64_t mark);
    // The line at mark into line, as ReadSourceLine reads it, and the mark moved past it;
    // false at the end. Like the two below it may run on any thread while the main source
    // stays open, and touches none of the core's state.
    bool (*ReadLineAt)(std::uint64_t& mark, std::string_view& line);
    // The mark of the first line that starts at or after mark, or End().
    std::uint64_t (*LineStartFrom)(std::uint64_t mark);
    // The mark of the main source's end.
    std::uint64_t (*End)();
};

inline constexpr std::size_t MaxErrorLength = 80;

// Public state, read or written by the hosts. The line and pass state is each thread's own.
extern constinit thread_local AsmHooks Hooks;
extern MainSourceMarks SourceMarks;
// Told in pass 2 of each line that places program words: the address of its first word
// and how many (the line is LineNumber of the file at IncludeDepth); nullptr: nobody asks.
extern void (*LineWordsPlaced)(std::uint16_t address, std::uint16_t wordCount);
// The current line without its end, at most 255 characters. Its bytes are the host's: they
// stay as they are until the host reads the next line, and the host keeps a copy of them
// where it drops them before.
extern constinit thread_local std::string_view LineText;
extern constinit thread_local std::int16_t
    LineColumn; // 1-based scan position, may run past the end
extern constinit thread_local std::int16_t LineNumber; // number of the current line within its file
extern thread_local std::string ErrorText;             // empty: no error; set through SetErrorText
extern constinit thread_local std::int16_t IncludeDepth;

enum class SymbolKind { Code, Equ };

// One label or EQU symbol; the list runs from the newest record to the oldest.
struct SymbolRecord {
    SymbolRecord* next;
    std::string name; // as written in the source, at most 32 characters
    SymbolKind kind;
    std::int32_t value;
};

// The symbols of the last pass 1, owned by the core; nullptr when there are none.
extern SymbolRecord* SymbolList;

// Stores a message, cut to 80 characters; a later message replaces an earlier one.
void SetErrorText(std::string_view message);

// ErrorText around the file name it holds (an include file that does not open): the name is
// the file system's bytes, the rest the core's text. Name empty: the whole text is Before.
struct ErrorTextParts {
    std::string_view Before;
    std::string_view Name;
    std::string_view After;
};
ErrorTextParts SplitErrorText();

// Core start-up: default hooks (reading gives nothing, writing does nothing), no symbols.
void InitCore();
bool AssemblePass1();
bool AssemblePass2(bool withListing, bool withObject);
// Writes the symbol list through Hooks.WriteListing.
void WriteSymbolList();
// Frees every symbol: the symbol list becomes empty.
void ClearSymbols();

} // namespace asmcore
