// The calculator's one-line display: it holds the calculator and takes every key meant for it.
#pragma once

#include "ide/calc/calculator_state.h"
#include "platform/core/view.h"

namespace ide::calc {

class CalculatorDisplay : public platform::View {
public:
    explicit CalculatorDisplay(const platform::Rect& bounds);

    const CalculatorState& Calculator() const { return calculator_; }

    // Presses a key and redraws.
    void PressKey(std::uint8_t key);

    // Sign and number end 7 columns before the right edge, "Hex" or "Dec" stands 4 to 2 before
    // it, in the input-line colour.
    void Draw(platform::DrawContext& context) override;
    // Keys with a character become calculator keys and go no further, Esc and Enter included;
    // keys without one (function keys, Alt with a letter) are pressed as 0, which does nothing,
    // and left to the menu bar and the status line. The buttons' broadcasts are carried out.
    void HandleEvent(platform::Event& event) override;

private:
    CalculatorState calculator_;
};

} // namespace ide::calc
