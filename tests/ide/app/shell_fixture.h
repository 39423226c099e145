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
    // Whether the message box centred on the desktop says the text, its lines read as one
    // (a long file name moves where the box breaks its lines).
    bool BoxSays(std::string_view text) const {
        std::string said;
        for (int y = 9; y < 16; ++y) {
            std::string line = Row(y).substr(21, 38);
            line.erase(line.find_last_not_of(' ') + 1);
            line.erase(0, line.find_first_not_of(' '));
            if (!line.empty()) said += (said.empty() ? "" : " ") + line;
        }
        return said.find(text) != std::string::npos;
    }
};

} // namespace shell_test
