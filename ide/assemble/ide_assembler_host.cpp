#include "ide/assemble/ide_assembler_host.h"

#include "asmcore/assembler.h"
#include "ide/shared/directory_entry.h"

#include <cstdint>

namespace ide {

namespace {

// Where the words of pass 2 went, line by line.
std::vector<LineMapping> Lines;

void PlaceLineWords(std::uint16_t address, std::uint16_t wordCount) {
    Lines.push_back({address, wordCount, asmhost::CurrentSourceName(), asmcore::LineNumber});
}

void InstallHooks() {
    asmhost::InstallHooks();
    asmcore::LineWordsPlaced = PlaceLineWords;
}

void WriteListingTrailer() {
    asmhost::WriteListing("\r\n");
    asmhost::WriteListing(std::string(asmhost::NoErrorsFound) + "\r\n");
    asmhost::WriteListing("\r\n");
    asmcore::WriteSymbolList();
}

// The listing: its heading, the lines of pass 2 after a clean pass 1, and the trailer after
// a clean pass 2.
bool WriteListingFile(bool pass1Ok, const std::string& listingName) {
    if (!asmhost::CreateListingFile(listingName)) return false;
    asmhost::WriteListing("\r\n" + std::string(asmhost::AssemblerName) + "\r\n");
    bool ok = pass1Ok && asmcore::AssemblePass2(true, false);
    if (ok && !asmhost::Failure()) WriteListingTrailer();
    asmhost::CloseOutputFiles();
    return ok;
}

// The object file, only after a clean pass 1.
bool WriteObjectFile(bool pass1Ok, const std::string& objectName) {
    if (!pass1Ok || !asmhost::CreateObjectFile(objectName)) return false;
    bool ok = asmcore::AssemblePass2(false, true);
    asmhost::CloseOutputFiles();
    return ok;
}

AssemblyOutcome OutputIsSource(const std::string& outputName) {
    asmhost::CloseSources();
    Lines.clear();
    return {RunResult::OutputIsSource, FileFailureKind::Create, outputName, {}, {}};
}

AssemblyOutcome Finish(bool ok) {
    asmhost::CloseSources();
    AssemblyOutcome outcome;
    if (const auto& failure = asmhost::Failure()) {
        outcome.Result = RunResult::FileFailure;
        outcome.Failure = failure->Kind;
        outcome.FileName = failure->FileName;
    } else {
        outcome.Result = ok ? RunResult::Success : RunResult::SourceError;
        outcome.Lines = std::move(Lines);
    }
    Lines.clear();
    return outcome;
}

} // namespace

AssemblyOutcome AssembleSource(std::string_view name, bool listing,
                               const ListingChooser& chooseListing) {
    asmhost::AssemblyNames names = asmhost::DeriveAssemblyNames(name);
    if (!DirectoryEntryExists(names.SourceName))
        return {RunResult::SourceNotFound, FileFailureKind::Read, names.SourceName, {}, {}};
    Lines.clear();
    // Something that has the name but is no regular file cannot be read.
    if (asmhost::StartRun(names.SourceName, asmhost::FailurePolicy::Note) !=
        asmhost::SourceOpen::Opened) {
        asmhost::CloseSources();
        return {RunResult::FileFailure, FileFailureKind::Read, names.SourceName, {}, {}};
    }
    if (listing && !chooseListing(names.ListingName)) {
        asmhost::CloseSources();
        return {RunResult::Cancelled, FileFailureKind::Read, {}, {}, {}};
    }
    // Creating an output that is the source or one of its include files would destroy that
    // input before pass 2 reads it; the includes are known once pass 1 has read them.
    const std::string& outputName = listing ? names.ListingName : names.ObjectName;
    InstallHooks();
    bool ok = asmcore::AssemblePass1();
    if (asmhost::WasRead(outputName)) return OutputIsSource(outputName);
    if (asmhost::Failure()) return Finish(false);
    ok = listing ? WriteListingFile(ok, names.ListingName) : WriteObjectFile(ok, names.ObjectName);
    AssemblyOutcome outcome = Finish(ok);
    if (!listing && outcome.Result == RunResult::Success) outcome.ObjectName = names.ObjectName;
    return outcome;
}

} // namespace ide
