#include "ide/calc/calculator_display.h"

#include "ide/calc/calc_commands.h"
#include "platform/dialogs/button.h"

namespace ide::calc {

using namespace platform;

CalculatorDisplay::CalculatorDisplay(const Rect& bounds) : View(bounds) {
    options |= ofSelectable;
}

void CalculatorDisplay::PressKey(std::uint8_t key) {
    calculator_.PressKey(key);
    DrawView();
}

void CalculatorDisplay::Draw(DrawContext& context) {
    Attribute color = ColorOf(WindowColor::InputNormal);
    int width = Size().x;
    const std::string& text = calculator_.NumberText;
    context.Fill(Extent(), ' ', color);
    int signX = width - static_cast<int>(text.size()) - 7;
    context.WriteChar(signX, 0, static_cast<std::uint8_t>(calculator_.Sign), color);
    context.WriteText(signX + 1, 0, text, color);
    context.WriteText(width - 4, 0, calculator_.HexMode ? "Hex" : "Dec", color);
}

void CalculatorDisplay::HandleEvent(Event& event) {
    View::HandleEvent(event);
    if (event.what == evKeyDown) {
        std::uint8_t key = event.keyDown.CharCode();
        PressKey(key);
        if (key != 0) ClearEvent(event);
    } else if (event.what == evBroadcast) {
        switch (event.message.command) {
        case cmCalcKey: {
            auto* button = static_cast<Button*>(event.message.infoPtr);
            if (button != nullptr && !button->Title().empty())
                PressKey(static_cast<std::uint8_t>(button->Title().front()));
            break;
        }
        case cmCalcClear:
            PressKey(KeyClear);
            break;
        case cmCalcHex:
            calculator_.SwitchToHex();
            DrawView();
            break;
        case cmCalcDec:
            calculator_.SwitchToDec();
            DrawView();
            break;
        default:
            return;
        }
        ClearEvent(event);
    }
}

} // namespace ide::calc
