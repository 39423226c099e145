// The simulator's interpreter on examples/blink (assembled by telmur at build time):
// Run over a million cycles without breakpoints, with one, and Step one by one.
//   cmake --build --preset default --target sim_bench && build/default/bench/sim_bench
#include "common/dos_text_file.h"
#include "reasm/hex_loader.h"
#include "sim/machine.h"
#include "simhost/loaded_program.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

sim::Machine BlinkMachine() {
    reasm::ProgramMemory memory;
    common::DosTextReader hexFile;
    if (!hexFile.Open(BLINK_HEX)) {
        std::fprintf(stderr, "cannot open %s\n", BLINK_HEX);
        std::exit(1);
    }
    reasm::LoadDeviceHexFile(hexFile, memory);
    simhost::LoadedProgram loaded = simhost::ProgramOfImage(memory);
    return sim::Machine(loaded.Program, loaded.Config);
}

constexpr std::uint64_t Slice = 1'000'000; // cycles per iteration

void Report(benchmark::State& state, const sim::Machine& machine) {
    state.counters["instructions/s"] = benchmark::Counter(
        static_cast<double>(machine.Instructions()), benchmark::Counter::kIsRate);
    state.counters["cycles/s"] =
        benchmark::Counter(static_cast<double>(machine.Cycles()), benchmark::Counter::kIsRate);
}

void RunBlink(benchmark::State& state) {
    sim::Machine machine = BlinkMachine();
    const sim::Breakpoints none;
    for (auto _ : state)
        machine.Run(machine.Cycles() + Slice, none);
    Report(state, machine);
}
BENCHMARK(RunBlink)->Unit(benchmark::kMillisecond);

// A breakpoint that is never reached: the loop that tests it.
void RunBlinkWithBreakpoint(benchmark::State& state) {
    sim::Machine machine = BlinkMachine();
    sim::Breakpoints breakpoints;
    breakpoints.set(0x3FF);
    for (auto _ : state)
        machine.Run(machine.Cycles() + Slice, breakpoints);
    Report(state, machine);
}
BENCHMARK(RunBlinkWithBreakpoint)->Unit(benchmark::kMillisecond);

// One call per instruction, as a tracing host drives it.
void StepBlink(benchmark::State& state) {
    sim::Machine machine = BlinkMachine();
    for (auto _ : state) {
        const std::uint64_t end = machine.Cycles() + Slice;
        while (machine.Cycles() < end)
            machine.Step();
    }
    Report(state, machine);
}
BENCHMARK(StepBlink)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
