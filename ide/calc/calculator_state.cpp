#include "ide/calc/calculator_state.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <string_view>

namespace ide::calc {

namespace {

constexpr char DigitChars[] = "0123456789ABCDEF";
constexpr int MaxSignificantDigits = 12;
constexpr long double RoundingSlack = 8 * std::numeric_limits<long double>::epsilon();

// The value of a digit of any base up to 16, -1 for other characters.
int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsOperator(std::uint8_t key) {
    return std::string_view("+-*/=%\r").find(static_cast<char>(key)) != std::string_view::npos;
}

} // namespace

void CalculatorState::PressKey(std::uint8_t key) {
    if (key < 128) key = static_cast<std::uint8_t>(std::toupper(key));
    if (State == DisplayState::ErrorShown && key != KeyClear) return;

    int digit = DigitValue(static_cast<char>(key));
    if (digit >= 0) {
        if (digit < 10 || HexMode) AppendToEntry(static_cast<char>(key));
    } else if (key == '.') {
        AppendToEntry('.');
    } else if (key == KeyBackspace || key == KeyArrow) {
        StartEntry();
        if (NumberText.size() == 1)
            NumberText = "0";
        else
            NumberText.pop_back();
    } else if (key == '_' || key == KeySign) {
        Sign = Sign == '-' ? ' ' : '-';
    } else if (IsOperator(key)) {
        Operate(key);
    } else if (key == KeyClear) {
        ClearAll();
    }
}

void CalculatorState::AppendToEntry(char c) {
    StartEntry();
    if (c == '.' && NumberText.find('.') != std::string::npos) return;
    if (c != '.' && NumberText == "0") NumberText.clear();
    if (NumberText.size() >= ShownDigits) return;
    NumberText += c;
}

void CalculatorState::Operate(std::uint8_t key) {
    if (State == DisplayState::Entering) {
        State = DisplayState::ResultShown;
        long double r = DisplayValue();
        if (key == '%') {
            if (PendingOp == '+' || PendingOp == '-')
                r = Operand * r / 100;
            else if (PendingOp == '*' || PendingOp == '/')
                r = r / 100;
        }
        switch (PendingOp) {
        case '+':
            ShowValue(Operand + r);
            break;
        case '-':
            ShowValue(Operand - r);
            break;
        case '*':
            ShowValue(Operand * r);
            break;
        case '/':
            if (r == 0)
                ShowError();
            else
                ShowValue(Operand / r);
            break;
        default:
            break;
        }
    }
    PendingOp = key;
    Operand = DisplayValue();
}

void CalculatorState::SwitchToHex() {
    SwitchBase(true);
}
void CalculatorState::SwitchToDec() {
    SwitchBase(false);
}

void CalculatorState::SwitchBase(bool hex) {
    if (HexMode == hex || State == DisplayState::ErrorShown) return;
    long double x = DisplayValue();
    Base = hex ? 16 : 10;
    HexMode = hex;
    ShowValue(x);
}

void CalculatorState::ShowValue(long double x) {
    if (!std::isfinite(x)) {
        ShowError();
        return;
    }
    char sign = x < 0 ? '-' : ' ';
    long double magnitude = std::fabs(x);
    long double n = std::floor(magnitude);
    long double f = magnitude - n;
    // Binary fractions leave many decimal ones a few units in the last place short of the
    // value they stand for; cutting digits would then show 99.99 as 99.9899999999.
    if (f > 0) {
        f += magnitude * RoundingSlack;
        if (f >= 1) {
            n += 1;
            f -= 1;
        }
    }
    int base = static_cast<int>(Base);

    std::string text = ".";
    int count = 0;
    while (n >= 1) {
        long double q = n / base;
        auto d = static_cast<int>(std::lround((q - std::floor(q)) * base));
        text.insert(text.begin(), DigitChars[d]);
        n = std::floor(q);
        if (++count > static_cast<int>(ShownDigits)) {
            ShowError();
            return;
        }
    }
    if (text == ".") text = "0.";
    while (count < MaxSignificantDigits && text.size() < ShownDigits) {
        f *= base;
        auto d = static_cast<int>(f);
        text += DigitChars[d];
        f -= d;
        ++count;
    }
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.') text.pop_back();

    Sign = sign;
    NumberText = text;
}

long double CalculatorState::DisplayValue() const {
    long double value = 0;
    long double divisor = 1;
    bool fraction = false;
    for (char c : NumberText) {
        int digit = DigitValue(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        if (digit >= 0) {
            value = value * Base + digit;
            if (fraction) divisor *= Base;
        } else if (c == '.') {
            fraction = true;
        }
    }
    if (fraction) value /= divisor;
    return Sign == '-' ? -value : value;
}

void CalculatorState::StartEntry() {
    if (State != DisplayState::ResultShown) return;
    State = DisplayState::Entering;
    NumberText = "0";
    Sign = ' ';
}

void CalculatorState::ClearAll() {
    State = DisplayState::ResultShown;
    NumberText = "0";
    Sign = ' ';
    PendingOp = '=';
}

void CalculatorState::ShowError() {
    State = DisplayState::ErrorShown;
    NumberText = "Error";
    Sign = ' ';
}

} // namespace ide::calc
