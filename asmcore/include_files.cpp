#include "asmcore/include_files.h"

#include "asmcore/assembler.h"
#include "asmcore/messages.h"

namespace asmcore {

void PushIncludeFile(common::IncludeStack& sources, const std::string& fileName,
                     std::int16_t lineNumber, OpenIncludeFile open) {
    sources.ResumeLines[IncludeDepth] = static_cast<std::int16_t>(lineNumber + 1);
    if (IncludeDepth + 1 >= common::IncludeStackSize) {
        SetErrorText(messages::TooManyIncludes);
        return;
    }
    ++IncludeDepth;
    if (!open(sources.IncludeFiles[IncludeDepth], fileName))
        SetErrorText(std::string(messages::CannotFindBefore) + fileName +
                     std::string(messages::CannotFindAfter));
}

} // namespace asmcore
