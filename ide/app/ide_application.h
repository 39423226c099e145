// ZORBIN's application object and the program-wide state of the shell.
#pragma once

#include "ide/shared/ide_shell.h"

#include <cstdint>
#include <memory>

namespace ide {

class EditorWindow;
class Debugger;

class IdeApplication : public IdeShell {
public:
    IdeApplication(platform::ScreenBackend& screen, platform::InputSource& input);
    ~IdeApplication() override;

    // The hidden window whose editor is the clipboard; nullptr when it could not be made.
    EditorWindow* ClipboardWindow = nullptr;

    Debugger& GetDebugger() { return *debugger_; }

    void HandleEvent(platform::Event& event) override;
    void Idle() override;
    void OutOfMemory() override;

protected:
    std::unique_ptr<platform::View> InitMenuBar(const platform::Rect& bounds) override;
    std::unique_ptr<platform::View> InitStatusLine(const platform::Rect& bounds) override;

private:
    std::unique_ptr<Debugger> debugger_;
};

} // namespace ide
