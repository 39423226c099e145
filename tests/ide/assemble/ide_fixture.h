// An IdeApplication on a memory screen, in a fresh current directory, with the screen
// recorded whenever the program waits for input (so modal boxes can be read afterwards).
// Its user reads before each key: no key waits unseen, so every box is drawn.
#pragma once

#include "asmcore/assembler.h"
#include "ide/app/ide_application.h"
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

namespace ide_test {

class RecordingInput : public platform::ScriptedInput {
public:
    explicit RecordingInput(const platform::MemoryScreen& screen) : screen_(screen) {}

    bool Poll(platform::Event& event, int timeoutMs) override {
        if (timeoutMs == 0) return false;
        std::vector<std::string> rows;
        for (int y = 0; y < screen_.Size().y; ++y)
            rows.push_back(screen_.RowText(y));
        if (shots_.empty() || shots_.back() != rows) shots_.push_back(std::move(rows));
        return ScriptedInput::Poll(event, timeoutMs);
    }

    // The screens seen so far, each as its rows.
    const std::vector<std::vector<std::string>>& Shots() const { return shots_; }

    // Whether some screen showed the text in a row from top to bottom - 1, between the
    // columns left and right - 1.
    bool Showed(std::string_view text, int top = 0, int bottom = 1000, int left = 0,
                int right = 1000) const {
        for (const auto& rows : shots_)
            for (int y = top; y < std::min<int>(bottom, static_cast<int>(rows.size())); ++y) {
                std::size_t at = rows[y].find(text);
                if (at != std::string::npos && static_cast<int>(at) >= left &&
                    static_cast<int>(at + text.size()) <= right)
                    return true;
            }
        return false;
    }

private:
    const platform::MemoryScreen& screen_;
    std::vector<std::vector<std::string>> shots_;
};

class IdeFixture : public testing::Test {
protected:
    void SetUp() override {
        asmcore::InitCore();
        previous_ = std::filesystem::current_path();
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        work_ = test_support::FreshDirectory("ide_ui_" + name);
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

    // Keys that close the next modal boxes.
    void Answer(std::initializer_list<platform::KeyCode> keys) { input_.AddKeys(keys); }

    platform::MemoryScreen screen_;
    RecordingInput input_{screen_};
    std::unique_ptr<ide::IdeApplication> app_;
    std::filesystem::path work_;

private:
    std::filesystem::path previous_;
    ide::IdeSettings savedSettings_;
};

} // namespace ide_test
