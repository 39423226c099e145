#include "asmhost/text_file_host.h"

#include "asmcore/assembler.h"
#include "asmcore/include_files.h"
#include "asmhost/buffered_output.h"
#include "common/dos_text_file.h"
#include "common/file_name.h"
#include "common/include_stack.h"
#include "common/run_time_error.h"
#include "common/same_file.h"
#include "common/version.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace asmhost {

namespace {

struct HostState {
    FailurePolicy Policy = FailurePolicy::Throw;
    common::IncludeStack Sources;
    std::string SourceName;
    asmcore::IncludeFolders IncludeFolders;
    CreationBehind Creation; // outlives the outputs, which wait for it
    BufferedOutput ObjectFile;
    BufferedOutput ListingFile;
    std::optional<FileFailure> Failure;
    std::vector<common::FileIdentity> FilesRead; // every source and include file of the run
    std::string KeptLine; // the core's line once the bytes it stood in were dropped
};
HostState Host;

void Fail(FileFailureKind kind, int errorNumber, const std::string& fileName) {
    switch (Host.Policy) {
    case FailurePolicy::Throw:
        // An output's creation that failed behind the run came first.
        if (const common::DosFileWriter* created = Host.Creation.Finish())
            throw common::IoFailure{created->Error(), created->Name()};
        throw common::IoFailure{errorNumber, fileName};
    case FailurePolicy::Abort:
        std::abort();
    case FailurePolicy::Note:
        if (!Host.Failure) Host.Failure = FileFailure{kind, errorNumber, fileName};
        break;
    }
}

common::DosTextReader& CurrentSource() {
    return Host.Sources.IncludeFiles[asmcore::IncludeDepth];
}

// The core's line stands in the bytes of the source it was read from: before that source
// drops them, the line becomes a copy of its own.
void KeepLineOf(const common::DosTextReader& source) {
    if (!source.Holds(asmcore::LineText)) return;
    Host.KeptLine.assign(asmcore::LineText);
    asmcore::LineText = Host.KeptLine;
}

// A file that is there but cannot be read is a failure; a missing one is the caller's.
// Under Abort the names come from arbitrary input, so such a name is merely not opened.
bool OpenSource(common::DosTextReader& reader, const std::string& fileName) {
    if (common::OpenForRead(reader, fileName)) {
        if (auto identity = common::IdentityOf(fileName)) Host.FilesRead.push_back(*identity);
        return true;
    }
    if (reader.CannotBeRead() && Host.Policy != FailurePolicy::Abort)
        Fail(FileFailureKind::Read, reader.Error(), fileName);
    return false;
}

bool ReadSourceLine() {
    asmcore::LineColumn = 1;
    if (Host.Failure) {
        asmcore::LineText = {};
        return false;
    }
    common::DosTextReader& source = CurrentSource();
    if (source.NextLine(asmcore::LineText)) return true;
    if (source.Error() != 0) Fail(FileFailureKind::Read, source.Error(), source.Name());
    return false;
}

void RewindSource() {
    common::DosTextReader& main = Host.Sources.IncludeFiles[0];
    KeepLineOf(main);
    if (!main.Open(Host.SourceName)) Fail(FileFailureKind::Read, main.Error(), Host.SourceName);
}

void PushInclude(const std::string& fileName, std::int16_t lineNumber) {
    asmcore::PushIncludeFile(Host.Sources, fileName, lineNumber, OpenSource, Host.IncludeFolders);
}

std::int16_t PopInclude() {
    KeepLineOf(CurrentSource());
    CurrentSource().Close();
    --asmcore::IncludeDepth;
    return Host.Sources.ResumeLines[asmcore::IncludeDepth];
}

// A mark: the count of loads of the main source's bytes above its position in them.
constexpr int MarkPositionBits = 40;
constexpr std::uint64_t MarkPositionMask = (std::uint64_t{1} << MarkPositionBits) - 1;

common::DosTextReader& MainSource() {
    return Host.Sources.IncludeFiles[0];
}

std::uint64_t MainSourceMark() {
    const common::DosTextReader& main = MainSource();
    return std::uint64_t{main.Loads()} << MarkPositionBits | main.Position();
}

void SeekMainSource(std::uint64_t mark) {
    MainSource().SeekTo(mark & MarkPositionMask);
}

bool ReadMainSourceLineAt(std::uint64_t& mark, std::string_view& line) {
    std::size_t position = mark & MarkPositionMask;
    bool ok = MainSource().LineAt(position, line);
    mark = (mark & ~MarkPositionMask) | position;
    return ok;
}

std::uint64_t MainLineStartFrom(std::uint64_t mark) {
    std::size_t position = MainSource().LineStartFrom(mark & MarkPositionMask);
    return (mark & ~MarkPositionMask) | position;
}

std::uint64_t MainSourceEnd() {
    const common::DosTextReader& main = MainSource();
    return std::uint64_t{main.Loads()} << MarkPositionBits | main.Size();
}

void Append(BufferedOutput& file, std::string_view text) {
    if (Host.Failure) return;
    if (!file.Write(text)) Fail(FileFailureKind::Write, file.Error(), file.Name());
}

void WriteObject(std::string_view text) {
    Append(Host.ObjectFile, text);
}

// Under Throw a failure ends the run wherever it shows, so a long earlier output may be
// emptied behind the run.
bool Create(BufferedOutput& file, const std::string& name) {
    CreationBehind* behind = Host.Policy == FailurePolicy::Throw ? &Host.Creation : nullptr;
    if (file.Create(name, behind)) return true;
    Fail(FileFailureKind::Create, file.Error(), file.Name());
    return false;
}

void Close(BufferedOutput& file) {
    if (!file.Close()) Fail(FileFailureKind::Write, file.Error(), file.Name());
}

} // namespace

AssemblyNames DeriveAssemblyNames(std::string_view name) {
    common::FileNameParts parts = common::SplitFileName(name, ".PIC");
    return {parts.Whole(), parts.Beside(".HEX"), parts.Beside(".PRN")};
}

SourceOpen StartRun(const std::string& sourceName, FailurePolicy policy) {
    CloseSources();
    Host.Policy = policy;
    Host.Failure.reset();
    Host.Creation.Forget();
    Host.FilesRead.clear();
    Host.SourceName = sourceName;
    Host.IncludeFolders = {common::SplitFileName(sourceName, "").Directory,
                           std::string(common::SharedDataDirectory)};
    common::DosTextReader& main = Host.Sources.IncludeFiles[0];
    if (OpenSource(main, sourceName)) return SourceOpen::Opened;
    return main.CannotBeRead() ? SourceOpen::Failed : SourceOpen::NotFound;
}

void InstallHooks() {
    asmcore::Hooks = {ReadSourceLine, RewindSource, PushInclude,
                      PopInclude,     WriteObject,  WriteListing};
    // Under Note a failure ends the reading at the next line, which pieces assembled ahead
    // would not see: those passes go line by line.
    if (Host.Policy == FailurePolicy::Note)
        asmcore::SourceMarks = {};
    else
        asmcore::SourceMarks = {MainSourceMark, SeekMainSource, ReadMainSourceLineAt,
                                MainLineStartFrom, MainSourceEnd};
}

bool CreateObjectFile(const std::string& name) {
    return Create(Host.ObjectFile, name);
}

bool CreateListingFile(const std::string& name) {
    return Create(Host.ListingFile, name);
}

void WriteListing(std::string_view text) {
    Append(Host.ListingFile, text);
}

void CloseOutputFiles() {
    Close(Host.ObjectFile);
    Close(Host.ListingFile);
}

void CloseSources() {
    for (common::DosTextReader& source : Host.Sources.IncludeFiles) {
        KeepLineOf(source);
        source.Close();
    }
}

const std::optional<FileFailure>& Failure() {
    return Host.Failure;
}

bool WasRead(const std::string& name) {
    std::optional<common::FileIdentity> identity = common::IdentityOf(name);
    return identity && std::find(Host.FilesRead.begin(), Host.FilesRead.end(), *identity) !=
                           Host.FilesRead.end();
}

const std::string& CurrentSourceName() {
    return CurrentSource().Name();
}

} // namespace asmhost
