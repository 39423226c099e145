#include "ide/app/farewell.h"

#include "common/cp437.h"

namespace ide {

using common::operator""_cp437;

std::string_view FarewellText() {
    return "\r\n"
           "Das war ZORBIN, die integrierte Entwicklungsumgebung für\r\n"
           "den RISC-Controller PIC 16C71.  Dieses Programm gehört\r\n"
           "zum Cross-Assembler TELMUR.\r\n"_cp437;
}

} // namespace ide
