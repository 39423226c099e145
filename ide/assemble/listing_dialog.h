// The "Print assemble-list" dialog that names the listing file.
#pragma once

#include "ide/shared/ide_shell.h"

#include <string>

namespace ide {

// Offers the name; false when the dialog was cancelled, else the name is the chosen one.
bool ChooseListingName(IdeShell& app, std::string& listingName);

} // namespace ide
