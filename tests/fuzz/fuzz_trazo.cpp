// Arbitrary command lines and HEX files through trazo's own code, as its main runs it.
//
// Input: arguments, one a line, up to an empty line; the rest is the file IN.HEX (a listing
// IN.PRN beside it takes the text after a line "==PRN=="). The run is held to 20,000 cycles
// by a last --cycles.
#include "clisim/trazo_program.h"
#include "common/run_time_error.h"
#include "tests/fuzz/temp_directory.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

void WriteFile(const char* name, std::string_view bytes) {
    std::FILE* file = std::fopen(name, "wb");
    if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
        std::fclose(file) != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    while (!input.empty() && args.size() < 32) {
        std::size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        if (line.empty()) break;
        args.emplace_back(line);
    }
    std::string_view hex = input, listing;
    if (std::size_t split = input.find("==PRN==\n"); split != std::string_view::npos) {
        hex = input.substr(0, split);
        listing = input.substr(split + 8);
    }
    args.insert(args.end(), {"--cycles", "20000"});

    fuzz::InTempDirectory inTemp;
    WriteFile("IN.HEX", hex);
    if (!listing.empty()) WriteFile("IN.PRN", listing);
    std::ostream nowhere(nullptr); // output is thrown away unformatted
    int status = 0;
    try {
        status = clisim::RunTrazo(args, nowhere, nowhere);
    } catch (const common::IoFailure&) {
        return 0; // a VCD file that cannot be written: main reports it
    }
    if (status != 0 && status != 1 && status != 2 && status != 64) __builtin_trap();
    return 0;
}
