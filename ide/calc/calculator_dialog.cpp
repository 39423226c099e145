#include "ide/calc/calculator_dialog.h"

#include "common/cp437.h"
#include "ide/calc/calc_commands.h"
#include "platform/dialogs/button.h"

#include <memory>
#include <string>

namespace ide::calc {

using namespace platform;
using common::operator""_cp437;

namespace {

constexpr int KeyButtons = 26;
constexpr int GridColumns = 5;
constexpr std::uint8_t ButtonFlags = bfBroadcast | bfNoFocus;

// The title of key button k >= 1 is the character at position k.
std::string KeyTable() {
    return std::string(1, static_cast<char>(KeyArrow)) + "%" + std::string("±"_cp437) +
           "A789/B456*C123-D0.=+EF";
}

} // namespace

CalculatorDialog::CalculatorDialog() : Dialog(Rect(5, 3, 34, 20), "Calculator") {
    options |= ofFirstClick;

    const std::string keys = KeyTable();
    for (int k = 0; k < KeyButtons; ++k) {
        int left = 2 + 5 * (k % GridColumns);
        int top = 4 + 2 * (k / GridColumns);
        std::string title = k == 0 ? "C~E~" : std::string(1, keys[k - 1]);
        Insert(std::make_unique<Button>(Rect(left, top, left + 5, top + 2), title,
                                        k == 0 ? cmCalcClear : cmCalcKey, ButtonFlags));
    }
    Insert(std::make_unique<Button>(Rect(7, 14, 15, 16), "~D~ec", cmCalcDec, ButtonFlags));
    Insert(std::make_unique<Button>(Rect(17, 14, 25, 16), "~H~ex", cmCalcHex, ButtonFlags));
    display_ = Insert(std::make_unique<CalculatorDisplay>(Rect(3, 2, 26, 3)));
}

} // namespace ide::calc
