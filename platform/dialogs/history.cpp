#include "platform/dialogs/history.h"

#include "platform/core/commands.h"
#include "platform/core/group.h"
#include "platform/dialogs/dialog_commands.h"
#include "platform/dialogs/history_store.h"

namespace platform {

namespace {

constexpr std::uint8_t LeftSide = 0xDE;
constexpr std::uint8_t RightSide = 0xDD;
constexpr std::uint8_t DownArrow = 0x19;
constexpr int DropDownRows = 7; // rows of the drop-down below the input line

} // namespace

History::History(const Rect& bounds, InputLine* link, std::uint16_t historyId)
    : View(bounds), link_(link), historyId_(historyId) {
    options |= ofPostProcess;
}

void History::Draw(DrawContext& context) {
    Attribute sides = ColorOf(WindowColor::HistorySides);
    Attribute arrow = ColorOf(WindowColor::HistoryArrow);
    int width = Size().x;
    context.Fill(Extent(), ' ', arrow);
    context.WriteChar(width / 2, 0, DownArrow, arrow);
    if (width >= 3) {
        context.WriteChar(0, 0, LeftSide, sides);
        context.WriteChar(width - 1, 0, RightSide, sides);
    }
}

void History::Open() {
    Group* owner = Owner();
    if (link_ == nullptr || owner == nullptr || !link_->Focus()) return;
    Rect linkBounds = link_->Bounds();
    Rect area(linkBounds.a.x - 1, linkBounds.a.y - 1, Bounds().b.x + 1,
              linkBounds.b.y + DropDownRows);
    area = area.Intersected(owner->Extent());
    auto* dropDown =
        owner->Insert(std::make_unique<HistoryWindow>(area, HistoryEntries(historyId_)));
    std::uint16_t result = owner->ExecView(*dropDown);
    std::string choice = dropDown->Choice();
    owner->Remove(dropDown);
    link_->Focus();
    if (result == cmOK && !choice.empty()) link_->SetText(choice);
    link_->DrawView();
}

void History::HandleEvent(Event& event) {
    View::HandleEvent(event);
    if (event.what == evMouseDown || (event.what == evKeyDown && event.keyDown.keyCode == kbDown &&
                                      link_ != nullptr && link_->GetState(sfFocused))) {
        Open();
        ClearEvent(event);
    } else if (event.what == evBroadcast && event.message.command == cmRecordHistory &&
               link_ != nullptr) {
        // Left unhandled: every history list of the dialog records.
        HistoryAdd(historyId_, link_->Text());
    }
}

HistoryWindow::HistoryWindow(const Rect& bounds, std::vector<std::string> entries)
    : Dialog(bounds, "") {
    flags = wfClose;
    Point size = Size();
    auto* bar = Insert(std::make_unique<ScrollBar>(Rect(size.x - 1, 1, size.x, size.y - 1)));
    list_ = Insert(std::make_unique<ListBox>(Rect(1, 1, size.x - 1, size.y - 1), bar));
    list_->SetItems(std::move(entries));
}

std::string HistoryWindow::Choice() const {
    return list_->Range() > 0 ? list_->GetText(list_->Focused()) : std::string();
}

void HistoryWindow::HandleEvent(Event& event) {
    if (event.what == evMouseDown && !MouseInView(event.mouse.where)) {
        EndModal(cmCancel);
        ClearEvent(event);
        return;
    }
    Dialog::HandleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmListItemSelected &&
        event.message.infoPtr == list_) {
        EndModal(cmOK);
        ClearEvent(event);
    }
}

} // namespace platform
