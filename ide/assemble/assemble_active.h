// F9 and Alt-P: assembling the active source into its HEX file or its listing.
#pragma once

#include "ide/assemble/ide_assembler_host.h"
#include "ide/shared/ide_shell.h"

#include <cstdint>
#include <string>

namespace ide {

// command is cmIdeAssemble (object file) or cmIdePrintList (listing file chosen in a file
// dialog). An empty name does nothing. Sets the application's result display; a run without
// error enables cmIdeRunProgrammer. Input/output failures end the run with an error box.
void AssembleActive(IdeShell& app, std::uint16_t command, const std::string& sourceName);

// The debugger's assembly: as F9, but a success shows nothing and hands back the outcome
// (the line table and the HEX file's name). False after an error, shown as F9 shows it.
bool AssembleForDebugging(IdeShell& app, const std::string& sourceName, AssemblyOutcome& outcome);

} // namespace ide
