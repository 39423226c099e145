#include "platform/dialogs/history_store.h"

#include <algorithm>
#include <map>

namespace platform {

namespace {

std::map<std::uint16_t, std::vector<std::string>>& Lists() {
    static std::map<std::uint16_t, std::vector<std::string>> lists;
    return lists;
}

} // namespace

void HistoryAdd(std::uint16_t id, std::string_view text) {
    if (text.empty()) return;
    std::vector<std::string>& list = Lists()[id];
    std::erase(list, text);
    list.insert(list.begin(), std::string(text));
    if (list.size() > HistoryLimit) list.resize(HistoryLimit);
}

const std::vector<std::string>& HistoryEntries(std::uint16_t id) {
    return Lists()[id];
}

void ClearHistory() {
    Lists().clear();
}

} // namespace platform
