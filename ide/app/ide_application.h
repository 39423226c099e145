// ZORBIN's application object and the program-wide state of the shell.
#pragma once

#include "ide/debug/debug_settings.h"
#include "ide/debug/run_pacing.h"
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

    // The debugger, made by the first of its commands.
    Debugger& GetDebugger();
    // How the debugger's runs share the loop, also for a debugger made later.
    void SetDebugPacing(const RunPacing& pacing);

    void HandleEvent(platform::Event& event) override;
    void Idle() override;
    void OutOfMemory() override;

protected:
    std::unique_ptr<platform::View> InitMenuBar(const platform::Rect& bounds) override;
    std::unique_ptr<platform::View> InitStatusLine(const platform::Rect& bounds) override;

private:
    DebugSettings debugSettings_; // as the start found them, for the debugger made later
    std::unique_ptr<Debugger> debugger_;
    RunPacing debugPacing_;
};

} // namespace ide
