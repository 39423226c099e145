// The drop-down arrow beside an input line: offers the entries of a history list, and
// records the input line's text when its dialog ends with OK.
#pragma once

#include "platform/dialogs/dialog.h"
#include "platform/dialogs/input_line.h"
#include "platform/dialogs/list_viewer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class History : public View {
public:
    History(const Rect& bounds, InputLine* link, std::uint16_t historyId);

    std::uint16_t HistoryId() const { return historyId_; }
    InputLine* Link() const { return link_; }
    // Runs the drop-down below the input line; a chosen entry becomes its text.
    void Open();

    void Draw(DrawContext& context) override;
    // A click, or Down while the input line has the focus, opens the drop-down;
    // cmRecordHistory records the input line's text.
    void HandleEvent(Event& event) override;

private:
    InputLine* link_;
    std::uint16_t historyId_;
};

// The drop-down: a list of entries that ends with cmOK when one is chosen and with cmCancel
// on Esc or a click outside it.
class HistoryWindow : public Dialog {
public:
    HistoryWindow(const Rect& bounds, std::vector<std::string> entries);

    ListBox* List() const { return list_; }
    // The focused entry, empty when there is none.
    std::string Choice() const;
    void HandleEvent(Event& event) override;

private:
    ListBox* list_;
};

} // namespace platform
