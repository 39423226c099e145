#include "ide/app/ide_application.h"

#include "ide/app/command_dispatch.h"
#include "ide/app/ide_menus.h"
#include "ide/assemble/result_display.h"
#include "ide/debug/debugger.h"
#include "ide/editor/editor_message.h"
#include "ide/editor/editor_window.h"
#include "ide/shared/ide_commands.h"
#include "platform/core/command_set.h"
#include "platform/core/commands.h"
#include "platform/editor/editor_shared.h"
#include "platform/menus/menu_bar.h"
#include "platform/menus/status_line.h"

namespace ide {

using namespace platform;

IdeApplication::IdeApplication(ScreenBackend& screen, InputSource& input)
    : IdeShell(screen, input) {
    LoadIdeSettings(Settings());
    InitViews();
    DisableCommands({cmCut, cmCopy, cmPaste, cmUndo, cmClear, cmSave, cmSaveAs, cmFind, cmReplace,
                     cmSearchAgain, cmIdeAssemble, cmIdeRunProgrammer});
    EditorMessageHandler = [this](const EditorQuestion& question) {
        return EditorMessage(*this, question);
    };
    ClipboardWindow = NewEditorWindow(*this, "", false);
    if (ClipboardWindow) ClipboardWindow->Editor()->BecomeClipboard();
    ResultState = ResultState::None;
    debugSettings_ = LoadDebugSettings();
}

IdeApplication::~IdeApplication() {
    EditorMessageHandler = nullptr;
}

Debugger& IdeApplication::GetDebugger() {
    if (!debugger_) {
        debugger_ = std::make_unique<Debugger>(*this, debugSettings_);
        debugger_->SetPacing(debugPacing_);
    }
    return *debugger_;
}

void IdeApplication::SetDebugPacing(const RunPacing& pacing) {
    debugPacing_ = pacing;
    if (debugger_) debugger_->SetPacing(pacing);
}

std::unique_ptr<View> IdeApplication::InitMenuBar(const Rect& bounds) {
    return std::make_unique<platform::MenuBar>(
        Rect(bounds.a.x, bounds.a.y, bounds.b.x, bounds.a.y + 1), IdeMenus());
}

std::unique_ptr<View> IdeApplication::InitStatusLine(const Rect& bounds) {
    return std::make_unique<platform::StatusLine>(
        Rect(bounds.a.x, bounds.b.y - 1, bounds.b.x, bounds.b.y), IdeStatusKeys());
}

void IdeApplication::HandleEvent(Event& event) {
    if (debugger_ && debugger_->HandleKey(event)) {
        ClearEvent(event);
        return;
    }
    Application::HandleEvent(event);
    Desktop* desktop = GetDesktop(); // none yet while the views are being built
    if (desktop == nullptr) return;
    if (desktop->Current() == nullptr) DisableCommands({cmIdeAssemble, cmIdeRunProgrammer});
    if (event.what != evCommand) return;
    std::uint16_t command = event.message.command;
    if (DispatchCommand(*this, command) ||
        (Debugger::IsDebugCommand(command) && GetDebugger().HandleCommand(command)))
        ClearEvent(event);
}

void IdeApplication::Idle() {
    if (ResultState != ResultState::None) {
        ResultDisplayStep(*this);
        RequestIdle(); // the display's next step follows at once
    } else if (debugger_ && debugger_->Idle()) {
        // A run goes on: its next slice after the delay it asks for, or after a key.
        RequestIdle(debugger_->NextSliceDelay());
    } else {
        Application::Idle();
    }
}

void IdeApplication::OutOfMemory() {
    EditorMessage(*this, ed::OutOfMemory{});
}

} // namespace ide
