#include "ide/editor/file_dialogs.h"

#include "ide/app/ide_application.h"
#include "ide/editor/run_dialog.h"
#include "platform/core/commands.h"

namespace ide {

std::string SourcePattern() {
    return "*" + Settings().SourceExtension.Text();
}

std::uint16_t RunFileDialog(IdeApplication& app, const std::string& wildcard,
                            const std::string& title, platform::FileDialogButton button,
                            std::uint16_t history, std::string& name) {
    platform::DataRecord record{name};
    std::uint16_t result = RunDialog(
        app, std::make_unique<platform::FileDialog>(wildcard, title, "~N~ame", button, history),
        &record);
    if (result != platform::cmCancel) name = std::get<std::string>(record.at(0));
    return result;
}

std::uint16_t RunSaveAsDialog(IdeApplication& app, std::string& name) {
    return RunFileDialog(app, SourcePattern(), "Datei speichern als",
                         platform::FileDialogButton::OK, 101, name);
}

} // namespace ide
