// Menu tables: submenus with their items, written as one expression.
#pragma once

#include "platform/core/keys.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct MenuItem {
    std::string text; // "~O~pen...": the letter between tildes is highlighted; empty: a separator
    std::string keyText; // shown right-aligned, "F3"
    KeyCode keyCode = kbNoKey;
    std::uint16_t command = 0;

    bool IsSeparator() const { return text.empty(); }
};

class SubMenu {
public:
    explicit SubMenu(std::string menuTitle) : title(std::move(menuTitle)) {}

    SubMenu& Item(std::string text, std::string keyText, KeyCode keyCode, std::uint16_t command) {
        items.push_back({std::move(text), std::move(keyText), keyCode, command});
        return *this;
    }
    // An item without a key.
    SubMenu& Item(std::string text, std::uint16_t command) {
        return Item(std::move(text), "", kbNoKey, command);
    }
    SubMenu& Separator() {
        items.push_back({});
        return *this;
    }

    std::string title; // "~F~ile"
    std::vector<MenuItem> items;
};

using MenuDefinition = std::vector<SubMenu>;

} // namespace platform
