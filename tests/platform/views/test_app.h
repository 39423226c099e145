// An application on the in-memory screen with a one-line menu bar and status line.
#pragma once

#include "platform/screen/memory_screen.h"
#include "platform/screen/scripted_input.h"
#include "platform/views/application.h"
#include "platform/views/window.h"

#include <gtest/gtest.h>
#include <memory>

namespace platform_test {

class Bar : public platform::View {
public:
    Bar(const platform::Rect& bounds, std::uint8_t fill) : View(bounds), fill_(fill) {}
    void Draw(platform::DrawContext& context) override { context.Fill(Extent(), fill_, 0x70); }

private:
    std::uint8_t fill_;
};

class TestApplication : public platform::Application {
public:
    TestApplication(platform::ScreenBackend& screen, platform::InputSource& input)
        : Application(screen, input) {
        InitViews();
    }

    // A window on the desktop, bounds in desktop coordinates.
    platform::Window* AddWindow(const platform::Rect& bounds, const std::string& title = "W") {
        return GetDesktop()->Insert(std::make_unique<platform::Window>(bounds, title));
    }

protected:
    std::unique_ptr<platform::View> InitMenuBar(const platform::Rect& r) override {
        return std::make_unique<Bar>(r, 'M');
    }
    std::unique_ptr<platform::View> InitStatusLine(const platform::Rect& r) override {
        return std::make_unique<Bar>(r, 'S');
    }
};

// The test application on an 80 x 25 memory screen with an empty script.
struct AppFixture : ::testing::Test {
    platform::MemoryScreen screen{{80, 25}};
    platform::ScriptedInput input;
    TestApplication app{screen, input};
};

} // namespace platform_test
