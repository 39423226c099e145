// zorbin: the integrated development environment for the PIC16C71 in a terminal.
#include "asmcore/assembler.h"
#include "common/cp437.h"
#include "ide/app/farewell.h"
#include "ide/app/ide_application.h"
#include "ide/app/rescue.h"
#include "platform/terminal/ncurses_input.h"
#include "platform/terminal/ncurses_screen.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main() {
    asmcore::InitCore();
    {
        platform::NcursesScreen screen;
        platform::NcursesInput input(screen);
        ide::IdeApplication app(screen, input);
        // A signal that ends the program: the modified texts are kept, the terminal gets its
        // own modes back, and the end leaves out the farewell.
        input.OnEndingSignal([&](int signal) {
            std::vector<std::string> rescued = ide::RescueModifiedTexts(app);
            screen.Suspend();
            for (const std::string& line : rescued)
                std::fputs(common::Cp437ToUtf8(line + "\r\n").c_str(), stderr);
            std::fflush(stderr);
            std::_Exit(128 + signal);
        });
        app.Run();
    }
    // The terminal is back in its own modes before the farewell.
    std::string farewell = common::Cp437ToUtf8(ide::FarewellText());
    std::fwrite(farewell.data(), 1, farewell.size(), stdout);
    return 0;
}
