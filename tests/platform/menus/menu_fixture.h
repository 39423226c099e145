// An application with a small menu bar and status line on a memory screen, driven by a script
// whose steps may look at the screen while the program runs.
#pragma once

#include "common/cp437.h"
#include "platform/core/command_set.h"
#include "platform/core/commands.h"
#include "platform/menus/menu_bar.h"
#include "platform/menus/status_line.h"
#include "platform/screen/memory_screen.h"
#include "platform/screen/scripted_input.h"
#include "platform/views/application.h"
#include "tests/support/dialog_fixture.h"

#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace platform::testing {

using common::operator""_cp437;

enum : std::uint16_t {
    cmAbout = 100,
    cmOpen,
    cmNew,
    cmUndo,
    cmCut,
    cmCopy,
    cmHelp,
    cmAssemble,
    cmCalculator,
};

inline MenuDefinition TestMenus() {
    return {
        SubMenu(std::string("~≡~"_cp437)).Item(std::string("~Ü~ber..."_cp437), cmAbout),
        SubMenu("~F~ile")
            .Item("~O~pen...", "F3", kbF3, cmOpen)
            .Item("~N~ew", cmNew)
            .Separator()
            .Item("E~x~it", "Alt-X", kbAltX, cmQuit),
        SubMenu("~E~dit")
            .Item("~U~ndo", cmUndo)
            .Separator()
            .Item("Cu~t~", "Shift-Del", kbShiftDel, cmCut)
            .Item("~C~opy", "Ctrl-Ins", kbCtrlIns, cmCopy),
    };
}

inline StatusDefinition TestStatus() {
    return {StatusDef(0, 0xFFFF)
                .Key("", kbF1, cmHelp)
                .Key("~F3~ Open", kbF3, cmOpen)
                .Key("~F9~ Assemble", kbF9, cmAssemble)
                .Key("", kbAltC, cmCalculator)};
}

using platform_test::Typed;

// Script steps: an event (evNothing: a poll that finds nothing) or a look at the program.
using Step = std::variant<Event, std::function<void()>>;

class MenuApp : public Application {
public:
    MenuApp(ScreenBackend& screen, InputSource& input) : Application(screen, input) { InitViews(); }

    platform::MenuBar* Bar() const { return static_cast<platform::MenuBar*>(MenuBar()); }

    // The commands of the test table that reached the application.
    std::vector<std::uint16_t> received;

    void HandleEvent(Event& event) override {
        if (event.what == evCommand && event.message.command >= cmAbout &&
            event.message.command <= cmCalculator) {
            received.push_back(event.message.command);
            ClearEvent(event);
            return;
        }
        Application::HandleEvent(event);
    }

protected:
    std::unique_ptr<View> InitMenuBar(const Rect& bounds) override {
        return std::make_unique<platform::MenuBar>(
            Rect(bounds.a.x, bounds.a.y, bounds.b.x, bounds.a.y + 1), TestMenus());
    }
    std::unique_ptr<View> InitStatusLine(const Rect& bounds) override {
        return std::make_unique<platform::StatusLine>(
            Rect(bounds.a.x, bounds.b.y - 1, bounds.b.x, bounds.b.y), TestStatus());
    }
};

struct MenuFixture {
    MemoryScreen screen{{80, 25}};
    ScriptedInput input;
    std::unique_ptr<MenuApp> app;

    MenuFixture() {
        input.SetFallbackLimit(100);
        app = std::make_unique<MenuApp>(screen, input);
        DisableCommand(cmCut);
    }
    void Keys(std::initializer_list<KeyCode> keys) { input.AddKeys(keys); }
    void Mouse(std::uint16_t what, int x, int y) { input.Add(Event::Mouse(what, {x, y})); }
    void Probe(std::function<void()> probe) { input.AddProbe(std::move(probe)); }
    void Steps(const std::vector<Step>& steps) {
        for (const auto& step : steps) {
            if (auto* probe = std::get_if<std::function<void()>>(&step))
                input.AddProbe(*probe);
            else
                input.Add(std::get<Event>(step));
        }
    }
    std::vector<std::uint16_t> Run() {
        app->Run();
        return app->received;
    }
};

} // namespace platform::testing
