#include "ide/assemble/programmer.h"

#include "ide/shared/directory_entry.h"
#include "ide/shared/error_box.h"
#include "ide/shared/run_child.h"

namespace ide {

void RunProgrammer(IdeShell& app, const std::string& sourceName) {
    if (sourceName.empty()) return;
    const IdeSettings& settings = Settings();
    const std::string& mainSource = settings.MainSource.Text();
    common::FileNameParts name =
        common::SplitFileName(mainSource.empty() ? sourceName : mainSource, {});
    std::vector<std::string> arguments =
        ExpandProgrammerParams(settings.ProgrammerParams.Text(), name);
    const std::string& program = settings.ProgrammerPath.Text();
    if (!DirectoryEntryExists(program)) {
        ShowCentredError({"Kann das Programm", program, "nicht finden!"});
        return;
    }
    std::uint16_t code = RunChild(app, program, arguments, {});
    if (code == ChildNotStarted) return;
    app.ResultState = code != 0 ? ResultState::MoveToError : ResultState::Succeeded;
}

} // namespace ide
