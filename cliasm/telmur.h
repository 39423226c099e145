// The command-line assembler: one source file in, a HEX file and a listing out.
#pragma once

namespace cliasm {

// The whole run; the result is the exit status.
int RunTelmur(int argc, char** argv);

} // namespace cliasm
