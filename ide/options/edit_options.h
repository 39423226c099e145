// The options dialog: the five text settings and the syntax colours, stored when confirmed.
#pragma once

#include "ide/shared/ide_shell.h"

#include <memory>

namespace platform {
class Dialog;
}

namespace ide {

// "Assembler & Programmer - Parameter"; its data record is the five texts of
// IdeSettingsTexts in their order, then the syntax colours switch (bit 0).
std::unique_ptr<platform::Dialog> BuildOptionsDialog();

// Runs the dialog on the current settings; on OK writes the changed keys and re-reads the
// special screen mode numbers; a change that could not be stored is reported naming the file.
void EditOptions(IdeShell& app);

} // namespace ide
