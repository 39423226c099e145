#include "ide/shared/run_child.h"

#include "common/cp437.h"
#include "ide/shared/directory_entry.h"
#include "ide/shared/error_box.h"
#include "platform/core/screen_names.h"
#include "platform/process/child_program.h"

#include <cstdio>

namespace ide {

namespace {

using common::operator""_cp437;

// The prompt under the output of a failed child, until a key is pressed.
constexpr std::string_view KeyPrompt = "Taste drücken ..."_cp437;

void WriteToTerminal(std::string_view text) {
    std::string shown = common::Cp437ToUtf8(text);
    std::fwrite(shown.data(), 1, shown.size(), stdout);
    std::fflush(stdout);
}

} // namespace

std::uint16_t RunChild(IdeShell& app, const std::string& program,
                       const std::vector<std::string>& arguments, std::string_view textFirst,
                       FailedOutput failedOutput) {
    app.Suspend();
    if (!textFirst.empty()) WriteToTerminal(textFirst);
    platform::ChildResult result = platform::RunChildProgram(program, arguments);
    if (failedOutput == FailedOutput::KeptUntilKey && result.started && result.error == 0 &&
        result.exitCode != 0) {
        WriteToTerminal("\r\n" + std::string(KeyPrompt));
        app.Screen().WaitForKey();
    }
    app.Resume();
    if (result.started && result.error == 0) return result.exitCode;
    if (!result.started && DirectoryEntryExists(program))
        ShowCentredError({"Kann das Programm", platform::NameForScreen(program), "nicht starten!"});
    return ChildNotStarted;
}

} // namespace ide
