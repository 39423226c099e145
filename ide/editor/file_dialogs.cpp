#include "ide/editor/file_dialogs.h"

#include "ide/shared/ide_shell.h"
#include "ide/shared/run_dialog.h"
#include "platform/core/commands.h"

namespace ide {

std::string SourcePattern() {
    return "*" + Settings().SourceExtension.Text();
}

std::uint16_t RunFileDialog(IdeShell& app, const std::string& wildcard, const std::string& title,
                            platform::FileDialogButton button, std::uint16_t history,
                            std::string& name) {
    platform::DataRecord record{name};
    std::uint16_t result = RunDialog(
        app, std::make_unique<platform::FileDialog>(wildcard, title, "~N~ame", button, history),
        &record);
    if (result != platform::cmCancel) name = std::get<std::string>(record.at(0));
    return result;
}

std::uint16_t RunSaveAsDialog(IdeShell& app, std::string& name) {
    return RunFileDialog(app, SourcePattern(), "Datei speichern als",
                         platform::FileDialogButton::OK, 101, name);
}

} // namespace ide
