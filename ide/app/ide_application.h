// ZORBIN's application object and the program-wide state of the shell.
#pragma once

#include "ide/config/ide_settings.h"
#include "platform/views/application.h"

#include <cstdint>
#include <memory>

namespace ide {

class EditorWindow;

class IdeApplication : public platform::Application {
public:
    IdeApplication(platform::ScreenBackend& screen, platform::InputSource& input);
    ~IdeApplication() override;

    std::int16_t ResultState = 0; // the result display after a run; 0: nothing pending
    std::int16_t ErrorLine = 0;   // editor line (from 0) of the last assembly error
    std::int16_t ErrorColumn = 0; // editor column of the last assembly error
    // The hidden window whose editor is the clipboard; nullptr when it could not be made.
    EditorWindow* ClipboardWindow = nullptr;

    void HandleEvent(platform::Event& event) override;
    void Idle() override;
    void OutOfMemory() override;

protected:
    std::unique_ptr<platform::View> InitMenuBar(const platform::Rect& bounds) override;
    std::unique_ptr<platform::View> InitStatusLine(const platform::Rect& bounds) override;
};

// The settings of this run, loaded at start-up.
IdeSettings& Settings();

} // namespace ide
