#include "ide/assemble/ide_assembler_host.h"

#include "asmcore/assembler.h"
#include "asmcore/include_files.h"
#include "common/dos_text_file.h"
#include "common/file_name.h"
#include "common/include_stack.h"
#include "common/same_file.h"
#include "common/version.h"
#include "ide/shared/directory_entry.h"

#include <cstdint>

namespace ide {

namespace {

constexpr std::string_view Heading = "PIC-16C71 Assembler";
constexpr std::string_view NoErrors = "PIC-16C71 Assembler:  keine Fehler gefunden.";

// The state of one run. After the first file failure every source reads as ended and
// every output is dropped, so the pass stops and no end record follows a lost line.
struct HostState {
    common::IncludeStack Sources;
    std::string SourceName;
    asmcore::IncludeFolders IncludeFolders;
    common::DosFileWriter Output; // the object file or the listing file of the run
    bool Failed = false;
    FileFailureKind Failure = FileFailureKind::Read;
    std::string FailedFile;
    std::vector<LineMapping> Lines;
};
HostState Host;

void NoteFailure(FileFailureKind kind, const std::string& fileName) {
    if (Host.Failed) return;
    Host.Failed = true;
    Host.Failure = kind;
    Host.FailedFile = fileName;
}

common::DosTextReader& CurrentSource() {
    return Host.Sources.IncludeFiles[asmcore::IncludeDepth];
}

bool ReadSourceLine() {
    asmcore::LineText.clear();
    asmcore::LineColumn = 1;
    if (Host.Failed) return false;
    common::DosTextReader& source = CurrentSource();
    bool hadLine = !source.AtEnd();
    if (hadLine) source.ReadLine(asmcore::LineText);
    if (source.Error() != 0) {
        NoteFailure(FileFailureKind::Read, source.Name());
        asmcore::LineText.clear();
        return false;
    }
    return hadLine;
}

void RewindSource() {
    if (!Host.Sources.IncludeFiles[0].Open(Host.SourceName))
        NoteFailure(FileFailureKind::Read, Host.SourceName);
}

// A file that is there but cannot be read is a failure of the run, not a missing file.
bool OpenInclude(common::DosTextReader& reader, const std::string& fileName) {
    if (common::OpenForRead(reader, fileName)) return true;
    if (reader.CannotBeRead()) NoteFailure(FileFailureKind::Read, fileName);
    return false;
}

void PushInclude(const std::string& fileName, std::int16_t lineNumber) {
    asmcore::PushIncludeFile(Host.Sources, fileName, lineNumber, OpenInclude, Host.IncludeFolders);
}

std::int16_t PopInclude() {
    CurrentSource().Close();
    --asmcore::IncludeDepth;
    return Host.Sources.ResumeLines[asmcore::IncludeDepth];
}

void WriteOutput(const std::string& text) {
    if (Host.Failed) return;
    if (!Host.Output.Write(text)) NoteFailure(FileFailureKind::Write, Host.Output.Name());
}

bool CreateOutput(const std::string& name) {
    if (Host.Output.Create(name)) return true;
    NoteFailure(FileFailureKind::Create, name);
    return false;
}

void CloseOutput() {
    if (!Host.Output.Close()) NoteFailure(FileFailureKind::Write, Host.Output.Name());
}

void CloseSources() {
    for (common::DosTextReader& source : Host.Sources.IncludeFiles)
        source.Close();
}

void PlaceLineWords(std::uint16_t address, std::uint16_t wordCount) {
    Host.Lines.push_back({address, wordCount, CurrentSource().Name(), asmcore::LineNumber});
}

void StartRun(const std::string& sourceName) {
    CloseSources();
    Host.SourceName = sourceName;
    Host.IncludeFolders = {common::SplitFileName(sourceName, "").Directory,
                           std::string(common::SharedDataDirectory)};
    Host.Failed = false;
    Host.FailedFile.clear();
    Host.Lines.clear();
}

void InstallHooks() {
    asmcore::Hooks = {ReadSourceLine, RewindSource, PushInclude,
                      PopInclude,     WriteOutput,  WriteOutput};
    asmcore::LineWordsPlaced = PlaceLineWords;
}

void WriteListingTrailer() {
    WriteOutput("\r\n");
    WriteOutput(std::string(NoErrors) + "\r\n");
    WriteOutput("\r\n");
    asmcore::WriteSymbolList();
}

// Both passes; the output file, when there is one, is open for pass 2.
bool RunPasses(bool listing, const std::string& objectName) {
    if (listing) WriteOutput("\r\n" + std::string(Heading) + "\r\n");
    if (!asmcore::AssemblePass1() || Host.Failed) return false;
    if (!listing && !CreateOutput(objectName)) return false;
    bool ok = asmcore::AssemblePass2(listing, !listing);
    if (!listing) CloseOutput();
    return ok;
}

AssemblyOutcome Finish(bool ok) {
    CloseSources();
    AssemblyOutcome outcome;
    if (Host.Failed) {
        outcome.Result = RunResult::FileFailure;
        outcome.Failure = Host.Failure;
        outcome.FileName = Host.FailedFile;
    } else {
        outcome.Result = ok ? RunResult::Success : RunResult::SourceError;
        outcome.Lines = std::move(Host.Lines);
    }
    Host.Lines.clear();
    return outcome;
}

// The names of one run: the source with ".PIC" as its default extension, outputs beside it.
struct AssemblyNames {
    std::string SourceName;
    std::string ObjectName;
    std::string ListingName;
};

AssemblyNames DeriveAssemblyNames(std::string_view name) {
    common::FileNameParts parts = common::SplitFileName(name, ".PIC");
    std::string stem = parts.Directory + parts.BaseName;
    return {stem + parts.Extension, stem + ".HEX", stem + ".PRN"};
}

} // namespace

AssemblyOutcome AssembleSource(std::string_view name, bool listing,
                               const ListingChooser& chooseListing) {
    AssemblyNames names = DeriveAssemblyNames(name);
    if (!DirectoryEntryExists(names.SourceName))
        return {RunResult::SourceNotFound, FileFailureKind::Read, names.SourceName, {}, {}};
    StartRun(names.SourceName);
    if (!common::OpenForRead(Host.Sources.IncludeFiles[0], names.SourceName)) {
        NoteFailure(FileFailureKind::Read, names.SourceName);
        return Finish(false);
    }
    if (listing && !chooseListing(names.ListingName)) {
        CloseSources();
        return {RunResult::Cancelled, FileFailureKind::Read, {}, {}, {}};
    }
    // Creating an output that is the source would destroy it before pass 2 reads it.
    const std::string& outputName = listing ? names.ListingName : names.ObjectName;
    if (common::SameFile(names.SourceName, outputName)) {
        CloseSources();
        return {RunResult::OutputIsSource, FileFailureKind::Create, outputName, {}, {}};
    }
    if (listing && !CreateOutput(names.ListingName)) return Finish(false);
    InstallHooks();
    bool ok = RunPasses(listing, names.ObjectName);
    if (listing) {
        if (ok && !Host.Failed) WriteListingTrailer();
        CloseOutput();
    }
    AssemblyOutcome outcome = Finish(ok);
    if (!listing && outcome.Result == RunResult::Success) outcome.ObjectName = names.ObjectName;
    return outcome;
}

} // namespace ide
