// The IDE's uses of the platform's file-open dialog.
#pragma once

#include "platform/filedialogs/file_dialog.h"

#include <cstdint>
#include <string>

namespace ide {

class IdeShell;

// "*" and the SourceExtension setting: what the source dialogs list.
std::string SourcePattern();

// Runs the file-open dialog, labelled "~N~ame", listing the wildcard (as typed) on name (as
// the file system knows it); a closing command other than cancel leaves the chosen name in
// it. Returns the closing command.
std::uint16_t RunFileDialog(IdeShell& app, const std::string& wildcard, const std::string& title,
                            platform::FileDialogButton button, std::uint16_t history,
                            std::string& name);

// "Datei speichern als" on the editor's file-name variable.
std::uint16_t RunSaveAsDialog(IdeShell& app, std::string& name);

} // namespace ide
