// Alt-F8: the external device programmer.
#pragma once

#include "common/file_name.h"
#include "ide/shared/ide_shell.h"

#include <string>
#include <string_view>
#include <vector>

namespace ide {

// The programmer's arguments: the template split at blanks into words, then in each word
// %p, %f and %e (either case) replaced by directory, base name and extension; any other
// character after a "%", and a "%" at the end, give nothing. A word that comes out empty is
// no argument. Nothing is cut, so a file name stays one whole argument.
std::vector<std::string> ExpandProgrammerParams(std::string_view templ,
                                                const common::FileNameParts& name);

// Runs the configured programmer on the source (or on MainSource when that is set) and
// sets the result display from its exit code. An empty name does nothing.
void RunProgrammer(IdeShell& app, const std::string& sourceName);

} // namespace ide
