// The application as the IDE's commands see it: the platform's application with the state of
// the result display, and the settings of this run.
#pragma once

#include "ide/config/ide_settings.h"
#include "platform/views/application.h"

#include <cstdint>

namespace ide {

// The result display after a run, by what its next step does (the numbers are the
// system's own).
enum class ResultState : std::int16_t {
    None = 0,         // nothing pending
    MoveToError = 1,  // broadcast the error position, then ShowError
    ShowError = 2,    // show ErrorText, then None
    Succeeded = -1,   // wait one step, then ShowSuccess
    ShowSuccess = -2, // show "Success !!", then None
};

class IdeShell : public platform::Application {
public:
    using Application::Application;

    ide::ResultState ResultState = ide::ResultState::None;
    std::int16_t ErrorLine = 0;   // editor line (from 0) of the last assembly error
    std::int16_t ErrorColumn = 0; // editor column of the last assembly error
};

// The settings of this run, loaded at start-up.
IdeSettings& Settings();

} // namespace ide
