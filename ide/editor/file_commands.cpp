#include "ide/editor/file_commands.h"

#include "ide/editor/editor_window.h"
#include "ide/editor/file_dialogs.h"
#include "ide/shared/ide_commands.h"
#include "ide/shared/ide_shell.h"
#include "ide/shared/run_dialog.h"
#include "platform/core/command_set.h"
#include "platform/core/commands.h"
#include "platform/core/screen_names.h"
#include "platform/filedialogs/change_dir_dialog.h"

namespace ide {

using namespace platform;

namespace {

constexpr std::uint16_t OpenHistory = 100;
constexpr std::uint16_t ChangeDirHistory = 0;

} // namespace

void OpenSourceFile(IdeShell& app) {
    const std::string pattern = SourcePattern();
    std::string name = platform::NameForSystem(pattern); // the dialog's data is a file name
    DisableCommand(cmIdeRunProgrammer);
    if (RunFileDialog(app, pattern, "Open file", FileDialogButton::Open, OpenHistory, name) ==
        cmCancel)
        return;
    NewEditorWindow(app, name, true);
    EnableCommand(cmIdeAssemble);
}

void NewSourceWindow(IdeShell& app) {
    NewEditorWindow(app, "", true);
    DisableCommand(cmIdeRunProgrammer);
    EnableCommand(cmIdeAssemble);
}

void ChangeDirectory(IdeShell& app) {
    RunDialog(app, std::make_unique<ChangeDirDialog>(ChangeDirHistory), nullptr);
}

void ShowClipboard(EditorWindow* clipboard) {
    if (clipboard == nullptr) return;
    clipboard->Select();
    clipboard->Show();
}

} // namespace ide
