// The assembler core's host on text files: the main source and its include files on disk,
// the object and listing files, and the six hooks between them and the core. What a file
// that fails does is the policy its program chooses; the host never ends the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace asmhost {

// The assembler's name, which heads the IDE's listing, and its report of a clean run, on
// the console and in the listing.
inline constexpr std::string_view AssemblerName = "PIC-16C71 Assembler";
inline constexpr std::string_view NoErrorsFound = "PIC-16C71 Assembler:  keine Fehler gefunden.";

enum class FailurePolicy {
    Throw, // the failure leaves the run at once as common::IoFailure, for main to report
    Note,  // the first failure is kept for Failure(); after it every source reads as ended
           // and every output is dropped, so the pass stops and no end record follows
    Abort, // a failure of a file once open is a fault of the program (fuzzing): std::abort;
           // a name that is there but cannot be opened counts as not found
};

enum class FileFailureKind { Read, Create, Write };

struct FileFailure {
    FileFailureKind Kind = FileFailureKind::Read;
    int ErrorNumber = 0;
    std::string FileName;
};

// The names of one run: the source with ".PIC" as its default extension, outputs beside it.
struct AssemblyNames {
    std::string SourceName;
    std::string ObjectName;
    std::string ListingName;
};
AssemblyNames DeriveAssemblyNames(std::string_view name);

enum class SourceOpen {
    Opened,
    NotFound, // no regular file has the name
    Failed,   // it is there but cannot be read: a failure under the policy
};

// Starts a run on the source: closes what the last run left open, forgets its failure,
// and opens the source as level 0 of the include stack. INCLUDE looks for its names next
// to this source after the current directory, then in the installed shared folder.
SourceOpen StartRun(const std::string& sourceName, FailurePolicy policy);

// Installs the six hooks into the core: the object hook writes the object file, the
// listing hook the listing file.
void InstallHooks();

// Create (or replace) an output file; false after a failure under the policy.
bool CreateObjectFile(const std::string& name);
bool CreateListingFile(const std::string& name);
// Appends text to the listing file, as the core's listing hook does.
void WriteListing(std::string_view text);
// Closes the output files that are open.
void CloseOutputFiles();
// Closes every source file that is open.
void CloseSources();

// The first failure of the run, under FailurePolicy::Note.
const std::optional<FileFailure>& Failure();
// Whether the named file is one that this run has opened as its source or an include file,
// under any of its names: an output of that name would destroy an input.
bool WasRead(const std::string& name);
// The name of the file at the core's IncludeDepth, as it was opened.
const std::string& CurrentSourceName();

} // namespace asmhost
