// zorbin: the integrated development environment for the PIC16C71 in a terminal.
#include "asmcore/assembler.h"
#include "common/cp437.h"
#include "ide/app/farewell.h"
#include "ide/app/ide_application.h"
#include "platform/terminal/ncurses_input.h"
#include "platform/terminal/ncurses_screen.h"

#include <cstdio>
#include <string>

int main() {
    asmcore::InitCore();
    {
        platform::NcursesScreen screen;
        platform::NcursesInput input(screen);
        ide::IdeApplication app(screen, input);
        app.Run();
    }
    // The terminal is back in its own modes before the farewell.
    std::string farewell = common::Cp437ToUtf8(ide::FarewellText());
    std::fwrite(farewell.data(), 1, farewell.size(), stdout);
    return 0;
}
