// The IDE's run of the assembler on the text-file host: one output file per run, and every
// file failure kept for the outcome. No screen: the caller shows the outcome.
#pragma once

#include "asmhost/text_file_host.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ide {

enum class RunResult {
    Success,        // both passes without error
    SourceError,    // the core's LineNumber, LineColumn and ErrorText tell where and why
    SourceNotFound, // no directory entry has the source's name
    Cancelled,      // the listing's name was not chosen
    OutputIsSource, // the output file would be the source itself: nothing was written
    FileFailure,    // a file could not be read, created or written
};

using asmhost::FileFailureKind;

// Where the program words of one source line went.
struct LineMapping {
    std::uint16_t Address = 0;
    std::uint16_t WordCount = 0;
    std::string FileName;  // as the source or include file was opened
    std::int16_t Line = 0; // from 1
};

struct AssemblyOutcome {
    RunResult Result = RunResult::Success;
    FileFailureKind Failure = FileFailureKind::Read; // with RunResult::FileFailure
    std::string FileName; // the source (SourceNotFound), the output (OutputIsSource) or the
                          // file that failed
    std::vector<LineMapping> Lines; // of an object run's pass 2, in source order
    std::string ObjectName;         // the HEX file of a successful object run
};

// Given the derived listing name, may change it; false cancels the run.
using ListingChooser = std::function<bool(std::string& listingName)>;

// Assembles the named source. Without listing the object file is written (only after a
// pass 1 without error); with listing only the listing file, named through chooseListing,
// with the heading and, on success, the trailer and the symbol list. Every file of the run
// is closed when it returns.
AssemblyOutcome AssembleSource(std::string_view name, bool listing,
                               const ListingChooser& chooseListing);

} // namespace ide
