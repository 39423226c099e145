// Runs a dialog modally on the desktop, the way every IDE dialog is run.
#pragma once

#include "platform/core/data_record.h"
#include "platform/core/view.h"

#include <cstdint>
#include <memory>

namespace ide {

class IdeShell;

// Validates the dialog, fills it from data (if given), runs it, copies its values back
// unless it was cancelled, and destroys it. Returns the closing command; cmCancel when the
// dialog could not be built.
std::uint16_t RunDialog(IdeShell& app, std::unique_ptr<platform::View> dialog,
                        platform::DataRecord* data);

} // namespace ide
