// The calculator's whole state and its logic, free of the screen.
#pragma once

#include <cstdint>
#include <string>

namespace ide::calc {

enum class DisplayState : std::uint8_t { ResultShown, Entering, ErrorShown };

// Keys that have no character of their own.
inline constexpr std::uint8_t KeyBackspace = 8;
inline constexpr std::uint8_t KeyEnter = 13;
inline constexpr std::uint8_t KeyArrow = 27;  // the left arrow of code page 437
inline constexpr std::uint8_t KeyClear = 128; // "C~E~"
inline constexpr std::uint8_t KeySign = 241;  // "±" in code page 437

struct CalculatorState {
    static constexpr std::size_t MaxNumberText = 27;
    // What the display has room for; longer entries are refused, longer results are errors.
    static constexpr std::size_t ShownDigits = 16;

    DisplayState State = DisplayState::ResultShown;
    std::string NumberText = "0";
    char Sign = ' ';
    std::uint8_t PendingOp = '=';
    long double Operand = 0;
    long double Base = 10;
    bool HexMode = false;

    // One key of the calculator (letters in either case).
    void PressKey(std::uint8_t key);
    // The base buttons; the mode already set, or an error on display, leaves all as it is.
    void SwitchToHex();
    void SwitchToDec();

    // Shows x in the current base; "Error" when its integer part has no room or it is not
    // finite.
    void ShowValue(long double x);
    long double DisplayValue() const;
    void StartEntry();
    void ClearAll();
    void ShowError();

private:
    void SwitchBase(bool hex);
    void AppendToEntry(char c);
    void Operate(std::uint8_t key);
};

} // namespace ide::calc
