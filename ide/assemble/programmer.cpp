#include "ide/assemble/programmer.h"

#include "ide/shared/directory_entry.h"
#include "ide/shared/error_box.h"
#include "ide/shared/run_child.h"
#include "platform/core/screen_names.h"

namespace ide {

void RunProgrammer(IdeShell& app, const std::string& sourceName) {
    if (sourceName.empty()) return;
    // The settings hold what was typed; the child gets the file system's names.
    const IdeSettings& settings = Settings();
    std::string mainSource = platform::NameForSystem(settings.MainSource.Text());
    common::FileNameParts name =
        common::SplitFileName(mainSource.empty() ? sourceName : mainSource, {});
    std::vector<std::string> arguments =
        ExpandProgrammerParams(platform::NameForSystem(settings.ProgrammerParams.Text()), name);
    std::string program = platform::NameForSystem(settings.ProgrammerPath.Text());
    if (!DirectoryEntryExists(program)) {
        ShowCentredError({"Kann das Programm", settings.ProgrammerPath.Text(), "nicht finden!"});
        return;
    }
    // A failing programmer's message stays on the terminal until the user has read it.
    std::uint16_t code = RunChild(app, program, arguments, {}, FailedOutput::KeptUntilKey);
    if (code == ChildNotStarted) return;
    app.ResultState = code != 0 ? ResultState::MoveToError : ResultState::Succeeded;
}

} // namespace ide
