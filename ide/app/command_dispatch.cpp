#include "ide/app/command_dispatch.h"

#include "ide/app/about_box.h"
#include "ide/app/ide_application.h"
#include "ide/app/key_help.h"
#include "ide/assemble/assemble_active.h"
#include "ide/assemble/programmer.h"
#include "ide/calc/calculator_dialog.h"
#include "ide/editor/active_source.h"
#include "ide/editor/file_commands.h"
#include "ide/options/dos_shell.h"
#include "ide/options/edit_options.h"
#include "ide/options/screen_modes.h"
#include "ide/shared/ide_commands.h"
#include "ide/shared/run_dialog.h"
#include "platform/core/commands.h"
#include "platform/dialogs/dialog.h"

namespace ide {

namespace {

void OpenCalculator(IdeApplication& app) {
    if (auto calculator = app.ValidView(std::make_unique<calc::CalculatorDialog>()))
        app.GetDesktop()->KeepInside(*app.GetDesktop()->Insert(std::move(calculator)));
}

} // namespace

bool DispatchCommand(IdeApplication& app, std::uint16_t command) {
    platform::Desktop& desktop = *app.GetDesktop();
    switch (command) {
    case platform::cmTile:
        desktop.Tile(desktop.Extent());
        break;
    case platform::cmCascade:
        desktop.Cascade(desktop.Extent());
        break;
    case cmIdeOpen:
        OpenSourceFile(app);
        break;
    case cmIdeNew:
        NewSourceWindow(app);
        break;
    case cmIdeChangeDir:
        ChangeDirectory(app);
        break;
    case cmIdeShell:
        RunShell(app);
        break;
    case cmIdeCalculator:
        OpenCalculator(app);
        break;
    case cmIdeClipboard:
        ShowClipboard(app.ClipboardWindow);
        break;
    case cmIdeAssemble:
        AssembleActive(app, cmIdeAssemble, ActiveSourceName(app));
        break;
    case cmIdeRunProgrammer:
        RunProgrammer(app, ActiveSourceName(app));
        break;
    case cmIdeOptions:
        EditOptions(app);
        break;
    case cmIdeKeyHelp:
        RunDialog(app, BuildKeyHelpDialog(), nullptr);
        break;
    case cmIdeVideo80x25:
    case cmIdeVideoHigh:
    case cmIdeVideoSpecial:
        SetScreenModeCommand(app, command);
        break;
    case cmIdeAbout:
        ShowAboutBox();
        break;
    case cmIdePrintList:
        AssembleActive(app, cmIdePrintList, ActiveSourceName(app));
        break;
    default:
        return false;
    }
    return true;
}

} // namespace ide
