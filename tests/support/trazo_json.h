// Reading the object that trazo --json prints, in exactly its shape.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace test_support {

struct TrazoState {
    std::uint64_t Cycles = 0;
    unsigned Pc = 0;
    unsigned W = 0;
    std::vector<unsigned> Stack;
    bool Sleeping = false;
    std::vector<std::pair<std::string, unsigned>> Sfr; // in the order printed
    std::vector<unsigned> Ram;
    unsigned Config = 0;

    unsigned SfrValue(const std::string& name) const;
};

// The state, or nothing (with the reason in *why) when the text is not one such object
// followed by CR LF.
std::optional<TrazoState> ParseTrazoJson(const std::string& text, std::string* why = nullptr);

} // namespace test_support
