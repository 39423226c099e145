// The calculator's logic: key sequences and what the display then shows.
#include "ide/calc/calculator_state.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>

using namespace ide::calc;

namespace {

// Presses blank-separated steps: a named key or base button, else each character as a key.
void Press(CalculatorState& calculator, const std::string& steps) {
    std::istringstream in(steps);
    std::string step;
    while (in >> step) {
        if (step == "Hex")
            calculator.SwitchToHex();
        else if (step == "Dec")
            calculator.SwitchToDec();
        else if (step == "CE")
            calculator.PressKey(KeyClear);
        else if (step == "BS")
            calculator.PressKey(KeyBackspace);
        else if (step == "Arrow")
            calculator.PressKey(KeyArrow);
        else if (step == "PM")
            calculator.PressKey(KeySign);
        else if (step == "CR")
            calculator.PressKey(KeyEnter);
        else
            for (char c : step)
                calculator.PressKey(static_cast<std::uint8_t>(c));
    }
}

struct KeyCase {
    const char* name;
    const char* steps;
    const char* text;
    char sign;
    bool hex;
    DisplayState state;
};

constexpr auto Result = DisplayState::ResultShown;
constexpr auto Entering = DisplayState::Entering;
constexpr auto Error = DisplayState::ErrorShown;

const KeyCase KeyCases[] = {
    {"FreshShowsZeroInDecimal", "", "0", ' ', false, Result},
    {"ClearKeepsTheBase", "Hex A + 1 CE", "0", ' ', true, Result},
    {"BackspaceOfTheLastDigitLeavesZero", "7 BS", "0", ' ', false, Entering},
    {"ArrowIsBackspace", "12 Arrow", "1", ' ', false, Entering},
    {"PointOnAFreshDisplay", ".", "0.", ' ', false, Entering},
    {"PointThenDigit", ". 5", "0.5", ' ', false, Entering},
    {"SecondPointIgnored", "1.2.3", "1.23", ' ', false, Entering},
    {"ZeroOnZeroStaysOneZero", "0 0", "0", ' ', false, Entering},
    {"BackspaceAfterAResultStartsANumber", "5 + 3 = BS", "0", ' ', false, Entering},
    {"LettersDoNothingInDecimal", "1 A f", "1", ' ', false, Entering},
    {"LowerCaseLettersInHex", "Hex ff", "FF", ' ', true, Entering},
    {"PercentOfTheLeftOperand", "200 + 50 %", "300", ' ', false, Result},
    {"PercentOfAFactor", "8 * 25 %", "2", ' ', false, Result},
    {"PercentOfADivisor", "50 / 25 %", "200", ' ', false, Result},
    {"PercentWithNothingPending", "5 %", "5", ' ', false, Result},
    {"DivisionByZero", "1 / 0 =", "Error", ' ', false, Error},
    {"ErrorIgnoresDigitsOperatorsAndSign", "1 / 0 = 1 = PM", "Error", ' ', false, Error},
    {"ErrorIgnoresTheBaseButtons", "1 / 0 = Hex", "Error", ' ', false, Error},
    {"ClearEndsTheError", "1 / 0 = CE", "0", ' ', false, Result},
    {"HexFractionToDecimal", "Hex A.8 Dec", "10.5", ' ', false, Entering},
    {"AndBackToHex", "Hex A.8 Dec Hex", "A.8", ' ', true, Entering},
    {"MinusFirstSubtractsFromZero", "- 5 =", "5", '-', false, Result},
    {"SignOfAShownResult", "5 + 3 = PM", "8", '-', false, Result},
    {"NegatedResultIsTheNextOperand", "5 + 3 = PM + 10 =", "2", ' ', false, Result},
    {"UnderscoreTogglesTheSign", "4 _ _ _", "4", '-', false, Entering},
    {"PendingOperationAcrossABaseSwitch", "5 + Hex B =", "10", ' ', true, Result},
    {"OperatorAfterOperatorReplacesIt", "5 + * 3 =", "15", ' ', false, Result},
    {"EqualsDoesNotRepeat", "5 + 3 = = =", "8", ' ', false, Result},
    {"EnterIsEquals", "5 + 3 CR", "8", ' ', false, Result},
    {"Quotient", "10 / 4 =", "2.5", ' ', false, Result},
    {"SmallQuotient", "1 / 8 =", "0.125", ' ', false, Result},
    {"DecimalToHex", "255 Hex", "FF", ' ', true, Entering},
    {"HalfInHex", ".5 Hex", "0.8", ' ', true, Entering},
    {"FractionDigitsAreCutNotRounded", "2 / 3 =", "0.666666666666", ' ', false, Result},
    {"TwelveDigitsInAll", "123456789 / 7 =", "17636684.1428", ' ', false, Result},
    {"HexFractionDigitsCut", "Hex 1 / 3 =", "0.555555555555", ' ', true, Result},
    {"DecimalFractionsSurviveBinary", "99.99 + 0 =", "99.99", ' ', false, Result},
    {"ProductOfDecimalFractions", "2.1 * 3 =", "6.3", ' ', false, Result},
    {"SixteenDigitsAtMost", "12345678901234567", "1234567890123456", ' ', false, Entering},
    {"NoPointAfterSixteenDigits", "1234567890123456 .", "1234567890123456", ' ', false, Entering},
    {"NoDigitAfterSixteenCharacters", "123456789012345. 6", "123456789012345.", ' ', false,
     Entering},
    {"SixteenDigitResult", "9999999999999998 + 1 =", "9999999999999999", ' ', false, Result},
    {"ResultTooLongInDecimal", "9999999999999999 + 1 =", "Error", ' ', false, Error},
    {"ResultTooLongInHex", "Hex FFFFFFFFFFFFFFFF + 1 =", "Error", ' ', true, Error},
    {"LargestHexResult", "Hex FFFFFFFFFFFFFFFE + 1 =", "FFFFFFFFFFFFFFFF", ' ', true, Result},
    {"BaseSwitchTooLong", "Hex FFFFFFFFFFFFFFFF Dec", "Error", ' ', false, Error},
    {"NegativeTooLong", "- 9999999999999999 * 2 =", "Error", ' ', false, Error},
};

class KeySequence : public ::testing::TestWithParam<KeyCase> {};

} // namespace

TEST_P(KeySequence, ShowsTheExpectedDisplay) {
    const KeyCase& c = GetParam();
    CalculatorState calculator;
    Press(calculator, c.steps);
    EXPECT_EQ(calculator.NumberText, c.text);
    EXPECT_EQ(calculator.Sign, c.sign);
    EXPECT_EQ(calculator.HexMode, c.hex);
    EXPECT_EQ(calculator.Base, c.hex ? 16 : 10);
    EXPECT_EQ(calculator.State, c.state);
}

INSTANTIATE_TEST_SUITE_P(Calculator, KeySequence, ::testing::ValuesIn(KeyCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(CalculatorState, ValuesThatAreNotFiniteShowError) {
    for (long double x : {std::numeric_limits<long double>::infinity(),
                          -std::numeric_limits<long double>::infinity(),
                          std::numeric_limits<long double>::quiet_NaN()}) {
        CalculatorState calculator;
        calculator.ShowValue(x);
        EXPECT_EQ(calculator.NumberText, "Error");
        EXPECT_EQ(calculator.State, DisplayState::ErrorShown);
        Press(calculator, "CE 7");
        EXPECT_EQ(calculator.NumberText, "7");
    }
}
