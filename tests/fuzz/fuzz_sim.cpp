// Arbitrary program words, configuration word and pin inputs through the simulator for a
// bounded number of cycles: the machine stays within its bounds whatever it runs.
//
// Input: 2 bytes configuration word, 2 bytes word count (up to 1024), the words (2 bytes
// each, low byte first), then inputs of 4 bytes each: cycles from the previous input
// (2 bytes), the pin, and a level (below 128: bit 0) or a voltage ((value - 128) / 127 x 5 V).
#include "sim/machine.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::uint64_t CycleBudget = 60'000;

struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;

    bool Has(std::size_t count) const { return size - at >= count; }
    unsigned Byte() { return data[at++]; }
    unsigned Word() {
        unsigned low = Byte();
        return low | Byte() << 8;
    }
};

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// What holds after any run: the PC's 13 bits, the stack's eight levels, the registers'
// unimplemented bits and addresses.
void CheckMachine(const sim::Machine& machine) {
    Check(machine.PC() <= 0x1FFF);
    Check(machine.Stack().size() <= 8);
    Check((machine.Peek(0x85) & 0xE0) == 0); // TRISA has five bits
    Check((machine.Peek(0x05) & 0xE0) == 0); // so has PORTA
    Check(machine.Peek(0x07) == 0 && machine.Peek(0x87) == 0 && machine.Peek(0x30) == 0);
    for (std::uint16_t address = sim::RamStart; address <= sim::RamEnd; ++address)
        Check(machine.Peek(static_cast<std::uint8_t>(address)) ==
              machine.Peek(static_cast<std::uint8_t>(address | 0x80)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader input{data, size};
    if (!input.Has(4)) return 0;
    const auto config = static_cast<std::uint16_t>(input.Word() & 0x3FFF);
    const unsigned count = input.Word() % (sim::ProgramSize + 1);
    sim::Program program;
    for (unsigned address = 0; address < count && input.Has(2); ++address) {
        program.Words[address] = static_cast<std::uint16_t>(input.Word() & 0x3FFF);
        program.Present.set(address);
    }
    sim::Machine machine(program, config);
    machine.SetClock(4'000'000);

    std::uint64_t cycle = 0;
    while (input.Has(4) && cycle < CycleBudget) {
        cycle += input.Word();
        const auto pin = static_cast<sim::Pin>(input.Byte() % sim::PinCount);
        const unsigned value = input.Byte();
        const std::uint64_t before = machine.Cycles();
        machine.Run(cycle < CycleBudget ? cycle : CycleBudget, {});
        Check(machine.Cycles() >= before);
        CheckMachine(machine);
        if (value < 128)
            machine.DrivePin(pin, (value & 1) != 0);
        else if (value < 255)
            machine.DrivePinVoltage(pin, (value - 128) / 127.0 * 5.0);
        else
            machine.ReleasePin(pin);
    }
    machine.Run(CycleBudget, {});
    Check(machine.Cycles() >= CycleBudget);
    CheckMachine(machine);
    // Single steps and a step over a call from wherever the run stopped.
    for (int i = 0; i < 16; ++i)
        machine.Step();
    machine.StepOver(machine.Cycles() + 1000, {});
    CheckMachine(machine);
    return 0;
}
