#include "cliasm/host_files.h"

#include "asmcore/assembler.h"
#include "asmcore/include_files.h"
#include "common/dos_text_file.h"
#include "common/file_name.h"
#include "common/include_stack.h"
#include "common/run_time_error.h"
#include "common/version.h"

#include <cerrno>
#include <cstdint>

namespace cliasm {

namespace {

common::IncludeStack Sources;
std::string MainSourceName;
asmcore::IncludeFolders IncludeFolders;
common::DosFileWriter ObjectFile;
common::DosFileWriter ListingFile;

common::DosTextReader& CurrentSource() {
    return Sources.IncludeFiles[asmcore::IncludeDepth];
}

// A read error on a file that is already open ends the program.
void CheckRead(const common::DosTextReader& reader) {
    if (reader.Error() != 0) common::RunTimeError(reader.Error(), reader.Name());
}

void Append(common::DosFileWriter& file, const std::string& text) {
    if (!file.Write(text)) common::RunTimeError(file.Error(), file.Name());
}

void Create(common::DosFileWriter& file, const std::string& name) {
    if (!file.Create(name)) common::RunTimeError(file.Error(), name);
}

void Close(common::DosFileWriter& file) {
    if (!file.Close()) common::RunTimeError(file.Error(), file.Name());
}

bool ReadSourceLine() {
    common::DosTextReader& source = CurrentSource();
    asmcore::LineText.clear();
    bool hadLine = !source.AtEnd();
    CheckRead(source);
    if (!source.ReadLine(asmcore::LineText)) CheckRead(source);
    asmcore::LineColumn = 1;
    return hadLine;
}

void RewindSource() {
    if (!Sources.IncludeFiles[0].Open(MainSourceName))
        common::RunTimeError(Sources.IncludeFiles[0].Error(), MainSourceName);
}

// A file that is there but cannot be read ends the program; a missing one is the caller's.
bool OpenSource(common::DosTextReader& reader, const std::string& fileName) {
    if (common::OpenForRead(reader, fileName)) return true;
    if (reader.CannotBeRead()) common::RunTimeError(reader.Error(), fileName);
    return false;
}

void PushInclude(const std::string& fileName, std::int16_t lineNumber) {
    asmcore::PushIncludeFile(Sources, fileName, lineNumber, OpenSource, IncludeFolders);
}

std::int16_t PopInclude() {
    CurrentSource().Close();
    --asmcore::IncludeDepth;
    return Sources.ResumeLines[asmcore::IncludeDepth];
}

void WriteObject(const std::string& text) {
    Append(ObjectFile, text);
}

} // namespace

bool OpenMainSource(const std::string& sourceName) {
    MainSourceName = sourceName;
    IncludeFolders = {common::SplitFileName(sourceName, "").Directory,
                      std::string(common::SharedDataDirectory)};
    return OpenSource(Sources.IncludeFiles[0], sourceName);
}

void CloseMainSource() {
    Sources.IncludeFiles[0].Close();
}

void InstallHooks() {
    asmcore::Hooks = {ReadSourceLine, RewindSource, PushInclude,
                      PopInclude,     WriteObject,  WriteListing};
}

void CreateOutputFiles(const std::string& objectName, const std::string& listingName) {
    Create(ObjectFile, objectName);
    Create(ListingFile, listingName);
}

void CloseOutputFiles() {
    Close(ObjectFile);
    Close(ListingFile);
}

void WriteListing(const std::string& text) {
    Append(ListingFile, text);
}

} // namespace cliasm
