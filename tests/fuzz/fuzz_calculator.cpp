// Arbitrary key sequences into the calculator, with the base buttons among them.
#include "ide/calc/calculator_state.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The display shows "Error" or a number of the current base that fits.
void CheckDisplay(const ide::calc::CalculatorState& calculator) {
    const std::string& text = calculator.NumberText;
    if (calculator.State == ide::calc::DisplayState::ErrorShown) {
        if (text != "Error") __builtin_trap();
        return;
    }
    if (text.empty() || text.size() > ide::calc::CalculatorState::ShownDigits) __builtin_trap();
    int base = calculator.HexMode ? 16 : 10;
    if (calculator.Base != base) __builtin_trap();
    int dots = 0;
    for (char c : text) {
        if (c == '.')
            ++dots;
        else if (int digit = DigitValue(c); digit < 0 || digit >= base)
            __builtin_trap();
    }
    if (dots > 1 || (calculator.Sign != ' ' && calculator.Sign != '-')) __builtin_trap();
}

} // namespace

// Byte 0xFE switches to hexadecimal, 0xFD to decimal; every other byte is a key.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ide::calc::CalculatorState calculator;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0xFE)
            calculator.SwitchToHex();
        else if (data[i] == 0xFD)
            calculator.SwitchToDec();
        else
            calculator.PressKey(data[i]);
        CheckDisplay(calculator);
    }
    return 0;
}
