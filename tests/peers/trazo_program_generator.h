// Random but well-formed PIC16C71 programs that end at the label DONE, for running the same
// code in two simulators: arithmetic, logic, rotates, bit operations and skips on RAM and W,
// FSR/INDF walks, computed GOTO tables through PCL with RETLW, nested CALL/RETURN, DECFSZ
// loops, TMR0 with its prescaler, a TMR0 interrupt with RETFIE, SLEEP woken by the watchdog.
#pragma once

#include <cstdint>
#include <string>

namespace trazo_peer {

// The program of a seed, for telmur; the same seed always gives the same program. It has no
// CLRW: gpsim runs telmur's form of it, 0100H, as an invalid word (see the peer test).
std::string GenerateProgram(std::uint32_t seed);

struct GpasmProgram {
    std::string Gpasm;  // with the configuration word set by __CONFIG
    std::string Telmur; // the same code for telmur, whose listing tells where DONE lies
};

// A program for gpasm, which writes CLRW as 0103H; with the watchdog off in the
// configuration word the program never sleeps, since nothing would wake it.
GpasmProgram GenerateGpasmProgram(std::uint32_t seed, unsigned configurationWord);

} // namespace trazo_peer
