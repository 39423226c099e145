// The IDE's host of the assembler core: the source files, the one output file of a run and
// the six hooks. No screen: the caller shows the outcome.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ide {

enum class RunResult {
    Success,        // both passes without error
    SourceError,    // the core's LineNumber, LineColumn and ErrorText tell where and why
    SourceNotFound, // no directory entry has the source's name
    Cancelled,      // the listing's name was not chosen
    FileFailure,    // a file could not be read, created or written
};

enum class FileFailureKind { Read, Create, Write };

struct AssemblyOutcome {
    RunResult Result = RunResult::Success;
    FileFailureKind Failure = FileFailureKind::Read; // with RunResult::FileFailure
    std::string FileName; // the source (SourceNotFound) or the file that failed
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
