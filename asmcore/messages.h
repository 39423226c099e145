// Every message the core stores in ErrorText.
#pragma once

#include "common/cp437.h"

#include <string_view>

namespace asmcore::messages {

using common::operator""_cp437;

// Pass loop and symbol table.
inline constexpr std::string_view DuplicateLabel = "deklariere Marken nicht zweimal!";
inline constexpr std::string_view LabelNotFound = "Marke nicht gefunden";
inline constexpr std::string_view PhaseError = "Phasenfehler. sorry...";
inline constexpr std::string_view IllegalOperation = "illegale Operation";
inline constexpr std::string_view OutOfMemory = "Assembler out of RAM";

// Scanner.
inline constexpr std::string_view IdentifierTooLong = "Bezeichner ist zu lang";
inline constexpr std::string_view OperandTooLong = "Ausdruck ist zu lang";
inline constexpr std::string_view StringTooLong = "Zeichenkette ist zu lang";
inline constexpr std::string_view StringNotClosed = "Zeichenkette hat kein Ende";
inline constexpr std::string_view EmptyOperand = "schreib keinen leeren Operanden";

// Expressions.
inline constexpr std::string_view BinaryDigits =
    "Binärzahlen bestehen nur aus \"0\" oder \"1\""_cp437;
inline constexpr std::string_view ExpressionError = "Fehler im Ausdruck";
inline constexpr std::string_view ParenthesisExpected = "\")\" erwartet";
inline constexpr std::string_view UnknownIdentifier = "unbekannter Bezeichner";

// Instructions and directives.
inline constexpr std::string_view OperandExpected = "Operand erwartet";
inline constexpr std::string_view OutOfRange = "Wert außerhalb des zulässigen Bereiches"_cp437;
inline constexpr std::string_view LabelExpected = "Marke erwartet";
inline constexpr std::string_view BeyondProgramMemory =
    "Adresse außerhalb des Programmspeichers"_cp437;
inline constexpr std::string_view EndInInclude = "\"END\" ist in Include-Dateien nicht erlaubt";

// Include files, as the hosts push them.
inline constexpr std::string_view TooManyIncludes = "zu viele verschachtelte Include-Dateien";
// Around the name of an include file that does not open.
inline constexpr std::string_view CannotFindBefore = "kann Datei \"";
inline constexpr std::string_view CannotFindAfter = "\" nicht finden";

} // namespace asmcore::messages
