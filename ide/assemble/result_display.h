// The result of a run, shown over the following idle calls.
#pragma once

#include "ide/shared/ide_shell.h"

namespace ide {

// One step, called by the idle operation while a result is pending: after an error the
// cursor move (cmIdeGotoError), then the message; after a success one quiet step, then
// "Success !!".
void ResultDisplayStep(IdeShell& app);

} // namespace ide
