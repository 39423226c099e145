// The result of a run, shown over the following idle calls.
#pragma once

#include "ide/app/ide_application.h"

namespace ide {

// One step, called by the idle operation while ResultState is not 0: after an error the
// cursor move (cmIdeGotoError), then the message; after a success one quiet step, then
// "Success !!".
void ResultDisplayStep(IdeApplication& app);

} // namespace ide
