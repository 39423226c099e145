// The application as the IDE's commands see it: the platform's application with the state of
// the result display, and the settings of this run.
#pragma once

#include "ide/config/ide_settings.h"
#include "platform/views/application.h"

#include <cstdint>

namespace ide {

class IdeShell : public platform::Application {
public:
    using Application::Application;

    std::int16_t ResultState = 0; // the result display after a run; 0: nothing pending
    std::int16_t ErrorLine = 0;   // editor line (from 0) of the last assembly error
    std::int16_t ErrorColumn = 0; // editor column of the last assembly error
};

// The settings of this run, loaded at start-up.
IdeSettings& Settings();

} // namespace ide
