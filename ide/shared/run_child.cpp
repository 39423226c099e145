#include "ide/shared/run_child.h"

#include "common/cp437.h"
#include "ide/shared/directory_entry.h"
#include "ide/shared/error_box.h"
#include "platform/core/screen_names.h"
#include "platform/process/child_program.h"

#include <cstdio>

namespace ide {

namespace {

void WriteToTerminal(std::string_view text) {
    std::string shown = common::Cp437ToUtf8(text);
    std::fwrite(shown.data(), 1, shown.size(), stdout);
    std::fflush(stdout);
}

} // namespace

std::uint16_t RunChild(IdeShell& app, const std::string& program,
                       const std::vector<std::string>& arguments, std::string_view textFirst) {
    app.Suspend();
    if (!textFirst.empty()) WriteToTerminal(textFirst);
    platform::ChildResult result = platform::RunChildProgram(program, arguments);
    app.Resume();
    if (result.started && result.error == 0) return result.exitCode;
    if (!result.started && DirectoryEntryExists(program))
        ShowCentredError({"Kann das Programm", platform::NameForScreen(program), "nicht starten!"});
    return ChildNotStarted;
}

} // namespace ide
