// Status line tables: for a range of help contexts, the keys it shows and the keys it hears.
#pragma once

#include "platform/core/keys.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct StatusItem {
    std::string text; // "~F2~ Save": the part between tildes is highlighted; empty: not shown
    KeyCode keyCode = kbNoKey;
    std::uint16_t command = 0;
};

class StatusDef {
public:
    StatusDef(std::uint16_t minCtx = 0, std::uint16_t maxCtx = 0xFFFF)
        : minHelpCtx(minCtx), maxHelpCtx(maxCtx) {}

    StatusDef& Key(std::string text, KeyCode keyCode, std::uint16_t command) {
        items.push_back({std::move(text), keyCode, command});
        return *this;
    }
    bool Covers(std::uint16_t helpCtx) const {
        return helpCtx >= minHelpCtx && helpCtx <= maxHelpCtx;
    }

    std::uint16_t minHelpCtx;
    std::uint16_t maxHelpCtx;
    std::vector<StatusItem> items;
};

using StatusDefinition = std::vector<StatusDef>;

} // namespace platform
