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
#include "platform/screen/scripted_input.h"
#include "tests/support/run_program.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace shell_test {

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
        input_.AddProbe([this] {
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
    platform::ScriptedInput input_;
    std::unique_ptr<ide::IdeApplication> app_;
    std::filesystem::path work_;

private:
    std::filesystem::path previous_;
    ide::IdeSettings savedSettings_;
};

} // namespace shell_test
