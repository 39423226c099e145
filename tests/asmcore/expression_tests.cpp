#include "asmcore/core_state.h"
#include "asmcore/expression.h"
#include "asmcore/symbols.h"
#include "common/cp437.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace asmcore;
using common::operator""_cp437;

const std::string BinaryDigits = std::string("Binärzahlen bestehen nur aus \"0\" oder \"1\""_cp437);
const std::string Paren = "\")\" erwartet";
const std::string Unknown = "unbekannter Bezeichner";
const std::string Bad = "Fehler im Ausdruck";

struct ExpressionCase {
    std::string text;
    std::int32_t value; // checked only without an error
    std::string error;
};

class Expression : public ::testing::Test {
protected:
    void SetUp() override {
        InitCore();
        AddSymbol("X", SymbolKind::Equ, 7);
        AddSymbol("COUNT", SymbolKind::Code, 0x20);
    }
    void TearDown() override { ClearSymbols(); }

    std::int32_t Evaluate(std::string_view text) {
        line_ = text;
        LineText = line_;
        LineColumn = 1;
        ErrorText.clear();
        return EvaluateExpression();
    }

    void Check(const ExpressionCase& c) {
        std::int32_t value = Evaluate(c.text);
        EXPECT_EQ(ErrorText, c.error) << c.text;
        if (c.error.empty()) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }

private:
    std::string line_; // the text LineText stands in
};

TEST_F(Expression, Numbers) {
    const ExpressionCase cases[] = {
        {"0FFH", 255, ""},
        {"0ffh", 255, ""},
        {"255", 255, ""},
        {"1010B", 10, ""},
        {"1010b", 10, ""},
        {"0B", 0, ""},
        {"0BH", 11, ""},
        {"1B", 1, ""},
        {"1012B", 0, BinaryDigits},
        {"12AB", 0, BinaryDigits},
        {"12A", 0, Bad},
        {"1H2H", 0, Bad},
        {"2147483647", 2147483647, ""},
        {"2147483648", 0, Bad},
        {"99999999999", 0, Bad},
        {"0FFFFFFFFH", -1, ""},
        {"123456789ABH", 0x456789AB, ""},
        {std::string(31, '1') + "B", 0x7FFFFFFF, ""},
        {"007", 7, ""},
        {"FFH", 0, Unknown},
    };
    for (const ExpressionCase& c : cases)
        Check(c);
}

TEST_F(Expression, FactorTextKeepsThirtyTwoCharacters) {
    // The "H" beyond the 32nd character is taken but dropped: a decimal number with letters.
    Check({std::string(31, '0') + "FFH", 0, Bad});
    Check({std::string(31, '0') + "1", 1, ""});
}

TEST_F(Expression, CharacterConstants) {
    const ExpressionCase cases[] = {
        {"'A'", 65, ""},  {"\"A\"", 65, ""}, {"' '", 32, ""},      {"'AB'", 0, Bad},
        {"'A\"", 0, Bad}, {"';'", 59, ""},   {"'\x84'", 0x84, ""}, {"'A'+1", 66, ""},
    };
    for (const ExpressionCase& c : cases)
        Check(c);
}

TEST_F(Expression, SumsAndSigns) {
    const ExpressionCase cases[] = {
        {"-1", -1, ""},         {"5-7", -2, ""},
        {"5 + 3", 8, ""},       {"+5", 5, ""},
        {"  5", 5, ""},         {"5+", 5, ""},
        {"X+1", 8, ""},         {"COUNT-X", 0x19, ""},
        {"x+1", 0, Unknown},    {"2147483647+1", -2147483647 - 1, ""},
        {"5 ; comment", 5, ""}, {"5,6", 5, ""},
        {"5*3", 0, Bad},        {"5 6", 0, Bad},
        {"5\t", 0, Bad},
    };
    for (const ExpressionCase& c : cases)
        Check(c);
}

TEST_F(Expression, Parentheses) {
    const ExpressionCase cases[] = {
        {"(2+3)", 5, ""},     {"(1+2", 3, ""},       {"(1,2)", 3, ""},
        {"( 2 )", 2, ""},     {"2)", 0, Paren},      {"-(2)", 0, Unknown},
        {"-(5)", 0, Unknown}, {"2+(3)", 0, Unknown}, {"(-5)", 0, Unknown},
    };
    for (const ExpressionCase& c : cases)
        Check(c);
}

TEST_F(Expression, Functions) {
    const ExpressionCase cases[] = {
        {"LO(1234H)", 0x34, ""},   {"HI(1234H)", 0x12, ""}, {"hi(0-1)", 255, ""},
        {"lo(X+COUNT)", 0x27, ""}, {"HI(-1)", 0, Unknown},  {"LO(HI(1234H)+1)", 0x13, ""},
        {"LO(1234H)+1", 0x35, ""}, {"LO (5)", 0, Unknown},  {"MID(5)", 0, Bad},
    };
    for (const ExpressionCase& c : cases)
        Check(c);
}

TEST_F(Expression, AfterAnUnexpectedCharacterTheLastMessageStays) {
    const ExpressionCase cases[] = {
        {"5*3)", 0, Paren},
        {"5*UNDEF", 0, Unknown},
        {"5*1012B", 0, BinaryDigits},
        {"5*3*4", 0, Bad},
    };
    for (const ExpressionCase& c : cases)
        Check(c);
}

TEST_F(Expression, EndsAfterTheCharacterThatEndedIt) {
    Evaluate("5 ,F");
    EXPECT_EQ(CurrentChar, ',');
    EXPECT_EQ(LineColumn, 4);
    Evaluate("(1))");
    EXPECT_EQ(CurrentChar, ')');
    EXPECT_EQ(LineColumn, 4);
    Evaluate("LO(1),2");
    EXPECT_EQ(CurrentChar, ',');
    EXPECT_EQ(LineColumn, 7);
}

TEST_F(Expression, ALoneFactorEndsAsAnyExpressionEnds) {
    struct EndCase {
        std::string text;
        char current;
        std::int16_t column;
        std::string error;
    };
    const EndCase cases[] = {
        {"X", '\0', 3, ""},
        {"COUNT  ;c", ';', 9, ""},
        {"0FFH,", ',', 6, ""},
        {"UNDEF ,F", ' ', 7, Unknown},
        {"1012B ;", ' ', 7, BinaryDigits},
        {"12A", '\0', 5, Bad},
        {"x", '\0', 3, Unknown},
    };
    for (const EndCase& c : cases) {
        Evaluate(c.text);
        EXPECT_EQ(ErrorText, c.error) << c.text;
        EXPECT_EQ(CurrentChar, c.current) << c.text;
        EXPECT_EQ(LineColumn, c.column) << c.text;
    }
}

TEST_F(Expression, AFactorErrorEndsTheExpressionAtOnce) {
    Evaluate("UNDEF+5)");
    EXPECT_EQ(ErrorText, Unknown);
    EXPECT_EQ(LineColumn, 7); // after the "+" that ended the name
}

} // namespace
