// The "Print assemble-list" dialog that names the listing file.
#pragma once

#include "ide/app/ide_application.h"

#include <string>

namespace ide {

// Offers the name; false when the dialog was cancelled, else the name is the chosen one.
bool ChooseListingName(IdeApplication& app, std::string& listingName);

} // namespace ide
