// An application with a small menu bar and status line on a memory screen, driven by a script
// whose steps may look at the screen while the program runs.
#pragma once

#include "common/cp437.h"
#include "platform/core/command_set.h"
#include "platform/core/commands.h"
#include "platform/menus/menu_bar.h"
#include "platform/menus/status_line.h"
#include "platform/screen/memory_screen.h"
#include "platform/views/application.h"

#include <functional>
#include <memory>
#include <stdexcept>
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

// The key event of a plain typed character.
inline Event Typed(char c) {
    return Event::Key(static_cast<KeyCode>((ScanCodeOf(c) << 8) | static_cast<unsigned char>(c)));
}

// Script steps: an event, a poll that finds nothing, or a look at the program.
struct Idle {};
using Step = std::variant<Event, Idle, std::function<void()>>;

class ProbeInput : public InputSource {
public:
    // Built in place: moving a whole step trips a false uninitialised-use warning of g++ 12.
    template <class T> void Add(T&& step) { steps_.emplace_back(std::forward<T>(step)); }

    bool Poll(Event& event, int) override {
        while (next_ < steps_.size()) {
            Step& step = steps_[next_++];
            if (auto* probe = std::get_if<std::function<void()>>(&step)) {
                (*probe)();
                continue;
            }
            if (std::holds_alternative<Idle>(step)) return false;
            event = std::get<Event>(step);
            return true;
        }
        // The end of the script quits; a loop that ignores it fails instead of hanging.
        if (++fallbacks_ > 100) throw std::runtime_error("script ended but the loop did not");
        event = Event::Command(cmQuit);
        return true;
    }

private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    int fallbacks_ = 0;
};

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
    ProbeInput input;
    std::unique_ptr<MenuApp> app;

    MenuFixture() {
        app = std::make_unique<MenuApp>(screen, input);
        DisableCommand(cmCut);
    }
    void Keys(std::initializer_list<KeyCode> keys) {
        for (KeyCode k : keys)
            input.Add(Event::Key(k));
    }
    void Mouse(std::uint16_t what, int x, int y) { input.Add(Event::Mouse(what, {x, y})); }
    void Probe(std::function<void()> probe) { input.Add(std::move(probe)); }
    void Steps(const std::vector<Step>& steps) {
        for (const auto& step : steps)
            input.Add(step);
    }
    std::vector<std::uint16_t> Run() {
        app->Run();
        return app->received;
    }
};

} // namespace platform::testing
