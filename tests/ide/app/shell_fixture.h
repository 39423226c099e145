// An IdeApplication on a memory screen in a fresh current directory, run by a script of
// events and checks: each check runs when the program next waits for input, so it sees the
// screen and the state that the events before it left.
#pragma once

#include "asmcore/assembler.h"
#include "common/cp437.h"
#include "ide/app/ide_application.h"
#include "ide/editor/editor_window.h"
#include "platform/core/commands.h"
#include "platform/screen/memory_screen.h"
#include "tests/support/run_program.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace shell_test {

class TestInput : public platform::InputSource {
public:
    using Check = std::function<void()>;

    void Add(const platform::Event& event) { script_.emplace_back(event); }
    void Keys(std::initializer_list<platform::KeyCode> keys) {
        for (platform::KeyCode key : keys)
            Add(platform::Event::Key(key));
    }
    void Type(std::string_view text) {
        for (char c : text)
            Add(platform::Event::Key(static_cast<std::uint8_t>(c)));
    }
    void Command(std::uint16_t command) { Add(platform::Event::Command(command)); }
    void Then(Check check) { script_.emplace_back(std::move(check)); }
    bool Exhausted() const { return script_.empty(); }

    // Scripted events, then checks as they come; once the script is done, quit (a bounded
    // number of times, so a loop that ignores it fails instead of hanging).
    bool Poll(platform::Event& event, int) override {
        while (!script_.empty()) {
            auto next = std::move(script_.front());
            script_.pop_front();
            if (auto* check = std::get_if<Check>(&next)) {
                (*check)();
                continue;
            }
            event = std::get<platform::Event>(next);
            return event.what != platform::evNothing;
        }
        if (++fallbacks_ > 100) throw std::runtime_error("the quit at the end is not taken");
        event = platform::Event::Command(platform::cmQuit);
        return true;
    }

private:
    std::deque<std::variant<platform::Event, Check>> script_;
    int fallbacks_ = 0;
};

class ShellFixture : public testing::Test {
protected:
    void SetUp() override {
        asmcore::InitCore();
        previous_ = std::filesystem::current_path();
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        work_ = test_support::FreshDirectory("ide_shell_" + name);
        std::filesystem::current_path(work_);
        savedSettings_ = ide::Settings();
        app_ = std::make_unique<ide::IdeApplication>(screen_, input_);
    }
    void TearDown() override {
        app_.reset();
        ide::Settings() = savedSettings_;
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(work_);
    }

    // Plays the script; modified texts are then forgotten, so that the quit ends the run.
    void Run() {
        input_.Then([this] {
            for (ide::EditorWindow* window : Windows())
                window->Editor()->modified = false;
        });
        app_->Run();
    }

    // The editor windows on the desktop, front-most first, hidden ones included.
    std::vector<ide::EditorWindow*> Windows() const {
        std::vector<ide::EditorWindow*> windows;
        auto children = app_->GetDesktop()->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (auto* window = dynamic_cast<ide::EditorWindow*>(*it)) windows.push_back(window);
        return windows;
    }

    std::string Row(int y) const { return screen_.RowText(y); }
    // Whether some row of the screen holds the text.
    bool Shows(std::string_view text) const {
        for (int y = 0; y < screen_.Size().y; ++y)
            if (Row(y).find(text) != std::string::npos) return true;
        return false;
    }

    platform::MemoryScreen screen_;
    TestInput input_;
    std::unique_ptr<ide::IdeApplication> app_;
    std::filesystem::path work_;

private:
    std::filesystem::path previous_;
    ide::IdeSettings savedSettings_;
};

} // namespace shell_test
