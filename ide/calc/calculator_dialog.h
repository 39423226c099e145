// The calculator window: 26 key buttons, the base buttons and the display.
#pragma once

#include "ide/calc/calculator_display.h"
#include "platform/dialogs/dialog.h"

namespace ide::calc {

class CalculatorDialog : public platform::Dialog {
public:
    // At its place on the desktop, modeless; closed by its close icon or cmClose.
    CalculatorDialog();

    CalculatorDisplay* Display() const { return display_; }

private:
    CalculatorDisplay* display_;
};

} // namespace ide::calc
