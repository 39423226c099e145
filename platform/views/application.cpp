#include "platform/views/application.h"

#include "platform/core/commands.h"

namespace platform {

Application::Application(ScreenBackend& screen, InputSource& input) : Program(screen, input) {}

void Application::InitViews() {
    if (desktop_) return;
    Rect full = Extent();
    auto desktop = InitDesktop(full);
    auto statusLine = InitStatusLine(full);
    auto menuBar = InitMenuBar(full);
    desktop->growMode = 0;
    desktop_ = Insert(std::move(desktop));
    // Both see keys after the windows, so a window's own shortcuts win.
    if (statusLine) {
        statusLine->options |= ofPostProcess;
        statusLine->growMode = 0;
        statusLine_ = Insert(std::move(statusLine));
    }
    if (menuBar) {
        menuBar->options |= ofPostProcess;
        menuBar->growMode = 0;
        menuBar_ = Insert(std::move(menuBar));
    }
    Layout();
}

void Application::Layout() {
    Rect full = Extent();
    int top = 0;
    int bottom = full.b.y;
    if (menuBar_) {
        menuBar_->ChangeBounds(Rect(0, 0, full.b.x, 1));
        top = 1;
    }
    if (statusLine_) {
        statusLine_->ChangeBounds(Rect(0, full.b.y - 1, full.b.x, full.b.y));
        bottom = full.b.y - 1;
    }
    desktop_->ChangeBounds(Rect(0, top, full.b.x, std::max(top, bottom)));
}

std::unique_ptr<View> Application::InitMenuBar(const Rect&) {
    return nullptr;
}

std::unique_ptr<View> Application::InitStatusLine(const Rect&) {
    return nullptr;
}

std::unique_ptr<Desktop> Application::InitDesktop(const Rect& bounds) {
    return std::make_unique<Desktop>(bounds);
}

std::uint16_t Application::ExecuteDialog(std::unique_ptr<View> dialog, DataRecord* data) {
    InitViews();
    auto valid = ValidView(std::move(dialog));
    if (!valid) return cmCancel;
    if (data) {
        std::size_t at = 0;
        valid->SetData(*data, at);
    }
    View* shown = desktop_->Insert(std::move(valid));
    desktop_->KeepInside(*shown);
    std::uint16_t result = desktop_->ExecView(*shown);
    if (result != cmCancel && data) {
        DataRecord values;
        shown->GetData(values);
        *data = std::move(values);
    }
    desktop_->Remove(shown);
    return result;
}

std::uint16_t Application::Run() {
    InitViews();
    return Program::Run();
}

void Application::ScreenResized() {
    Program::ScreenResized();
    if (desktop_) Layout();
}

} // namespace platform
