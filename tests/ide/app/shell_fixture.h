// The IDE fixture run by a script of events and checks: each check runs when the program
// next waits for input, so it sees the screen and the state that the events before it left.
#pragma once

#include "common/cp437.h"
#include "ide/app/ide_application.h"
#include "ide/editor/editor_window.h"
#include "platform/core/commands.h"
#include "tests/ide/assemble/ide_fixture.h"

#include <string>
#include <string_view>
#include <vector>

namespace shell_test {

class ShellFixture : public ide_test::IdeFixture {
protected:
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
    // Whether the message box on the screen says the text, its lines read as one (a long
    // file name moves where the box breaks its lines, and widens or heightens the box).
    bool BoxSays(std::string_view text) const {
        constexpr char TopLeft = '\xC9', TopRight = '\xBB', BottomLeft = '\xC8';
        for (int top = 0; top < screen_.Size().y; ++top) {
            std::string row = Row(top);
            std::size_t title = row.find(" Information ");
            if (title == std::string::npos) title = row.find(" Error ");
            if (title == std::string::npos) continue;
            std::size_t left = row.rfind(TopLeft, title);
            std::size_t right = row.find(TopRight, title);
            if (left == std::string::npos || right == std::string::npos) continue;
            std::string said;
            for (int y = top + 1; y < screen_.Size().y && Row(y)[left] != BottomLeft; ++y) {
                std::string line = Row(y).substr(left + 1, right - left - 1);
                line.erase(line.find_last_not_of(' ') + 1);
                line.erase(0, line.find_first_not_of(' '));
                if (!line.empty()) said += (said.empty() ? "" : " ") + line;
            }
            if (said.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

} // namespace shell_test
