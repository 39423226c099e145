#include "undo_history.h"

namespace platform {

void UndoHistory::BeginStep(std::size_t cursor, std::size_t anchor, bool typing) {
    open_ = true;
    if (typing && !steps_.empty() && steps_.back().typing) {
        const UndoEdit& last = steps_.back().edits.back();
        if (last.pos + last.inserted.size() == cursor && cursor == anchor) return;
    }
    steps_.push_back({{}, cursor, anchor, typing});
}

void UndoHistory::Record(std::size_t pos, std::string removed, std::string inserted) {
    if (!open_) return;
    steps_.back().edits.push_back({pos, std::move(removed), std::move(inserted)});
}

void UndoHistory::EndStep() {
    if (open_ && steps_.back().edits.empty()) steps_.pop_back();
    open_ = false;
}

UndoStep UndoHistory::TakeLast() {
    UndoStep step = std::move(steps_.back());
    steps_.pop_back();
    return step;
}

} // namespace platform
