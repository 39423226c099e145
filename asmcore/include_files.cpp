#include "asmcore/include_files.h"

#include "asmcore/assembler.h"
#include "asmcore/core_state.h"
#include "asmcore/messages.h"

namespace asmcore {

std::vector<std::string> IncludeCandidates(const std::string& fileName,
                                           const IncludeFolders& folders) {
    std::vector<std::string> names = {fileName};
    if (fileName.empty() || fileName.front() == '/') return names;
    for (const std::string& folder : {folders.SourceDirectory, folders.SharedDirectory})
        if (!folder.empty()) names.push_back(folder + fileName);
    return names;
}

void PushIncludeFile(common::IncludeStack& sources, const std::string& fileName,
                     std::int16_t lineNumber, OpenIncludeFile open, const IncludeFolders& folders) {
    sources.ResumeLines[IncludeDepth] = static_cast<std::int16_t>(lineNumber + 1);
    if (IncludeDepth + 1 >= common::IncludeStackSize) {
        SetErrorText(messages::TooManyIncludes);
        return;
    }
    ++IncludeDepth;
    common::DosTextReader& reader = sources.IncludeFiles[IncludeDepth];
    for (const std::string& candidate : IncludeCandidates(fileName, folders)) {
        if (open(reader, candidate)) return;
        if (!reader.Missing()) break;
    }
    SetErrorTextNaming(messages::CannotFindBefore, fileName, messages::CannotFindAfter);
}

} // namespace asmcore
