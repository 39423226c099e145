// zorbin: the integrated development environment for the PIC16C71 in a terminal.
#include "asmcore/assembler.h"
#include "common/console.h"
#include "common/cp437.h"
#include "common/run_time_error.h"
#include "common/version.h"
#include "ide/app/farewell.h"
#include "ide/app/ide_application.h"
#include "ide/app/rescue.h"
#include "ide/editor/editor_window.h"
#include "ide/shared/ide_commands.h"
#include "platform/core/command_set.h"
#include "platform/terminal/ncurses_input.h"
#include "platform/terminal/ncurses_screen.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using common::operator""_cp437;

void PrintUsage() {
    common::ConsoleWriteLine("Aufruf: zorbin [DATEI...]");
    common::ConsoleWriteLine();
    common::ConsoleWriteLine(
        "ZORBIN, die integrierte Entwicklungsumgebung für den RISC-Controller"_cp437);
    common::ConsoleWriteLine(
        "PIC 16C71. Jede DATEI öffnet ein eigenes Editorfenster (eine, die es"_cp437);
    common::ConsoleWriteLine("noch nicht gibt, ein leeres mit ihrem Namen); das letzte ist aktiv.");
    common::ConsoleWriteLine();
    common::ConsoleWriteLine("  --help     zeigt diesen Text");
    common::ConsoleWriteLine("  --version  zeigt die Version");
}

// Each named file in a window of its own, as F3 opens one; the last one comes out on top.
void OpenFiles(ide::IdeApplication& app, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (ide::NewEditorWindow(app, name, true)) platform::EnableCommand(ide::cmIdeAssemble);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files(argv + 1, argv + argc);
    if (files.size() == 1 && (files[0] == "--help" || files[0] == "--version")) {
        // A standard output that takes nothing ends it as it ends telmur and quendo.
        try {
            if (files[0] == "--help")
                PrintUsage();
            else
                common::ConsoleWriteLine("zorbin " + std::string(common::ToolSetVersion));
        } catch (const common::IoFailure& failure) {
            common::RunTimeError(failure.ErrorNumber, failure.FileName);
        }
        return 0;
    }
    asmcore::InitCore();
    {
        platform::NcursesScreen screen;
        platform::NcursesInput input(screen);
        ide::IdeApplication app(screen, input);
        // A signal that ends the program: the modified texts are kept, the terminal gets its
        // own modes back, and the end leaves out the farewell. The lines name the files by
        // their bytes.
        input.OnEndingSignal([&](int signal) {
            std::vector<std::string> rescued = ide::RescueModifiedTexts(app);
            screen.Suspend();
            for (const std::string& line : rescued)
                std::fputs((line + "\r\n").c_str(), stderr);
            std::fflush(stderr);
            std::_Exit(128 + signal);
        });
        OpenFiles(app, files);
        app.Run();
    }
    // The terminal is back in its own modes before the farewell.
    std::string farewell = common::Cp437ToUtf8(ide::FarewellText());
    std::fwrite(farewell.data(), 1, farewell.size(), stdout);
    return 0;
}
