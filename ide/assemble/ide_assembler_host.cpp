#include "ide/assemble/ide_assembler_host.h"

#include "asmcore/assembler.h"
#include "common/same_file.h"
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

// Both passes; the output file, when there is one, is open for pass 2.
bool RunPasses(bool listing, const std::string& objectName) {
    if (listing) asmhost::WriteListing("\r\n" + std::string(asmhost::AssemblerName) + "\r\n");
    if (!asmcore::AssemblePass1() || asmhost::Failure()) return false;
    if (!listing && !asmhost::CreateObjectFile(objectName)) return false;
    bool ok = asmcore::AssemblePass2(listing, !listing);
    if (!listing) asmhost::CloseOutputFiles();
    return ok;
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
    // Creating an output that is the source would destroy it before pass 2 reads it.
    const std::string& outputName = listing ? names.ListingName : names.ObjectName;
    if (common::SameFile(names.SourceName, outputName)) {
        asmhost::CloseSources();
        return {RunResult::OutputIsSource, FileFailureKind::Create, outputName, {}, {}};
    }
    if (listing && !asmhost::CreateListingFile(names.ListingName)) return Finish(false);
    InstallHooks();
    bool ok = RunPasses(listing, names.ObjectName);
    if (listing) {
        if (ok && !asmhost::Failure()) WriteListingTrailer();
        asmhost::CloseOutputFiles();
    }
    AssemblyOutcome outcome = Finish(ok);
    if (!listing && outcome.Result == RunResult::Success) outcome.ObjectName = names.ObjectName;
    return outcome;
}

} // namespace ide
