#include "editor_core.h"

#include "editor_commands.h"
#include "editor_shared.h"
#include "platform/core/char_class.h"
#include "text_search.h"

#include <algorithm>

namespace platform {

EditorCore::~EditorCore() {
    if (Clipboard == this) Clipboard = nullptr;
}

void EditorCore::SetViewSize(Point size) {
    viewSize_ = size;
    TrackCursor();
}

bool EditorCore::SetText(std::string_view text) {
    if (!buffer_.Assign(text)) return false;
    cursor_ = anchor_ = 0;
    selecting_ = false;
    delta_ = {};
    history_.Clear();
    couldUndo_ = false;
    modified = false;
    Notify(ecText | ecCursor | ecScroll | ecState);
    return true;
}

void EditorCore::BeginStep(bool typing) {
    if (stepDepth_++ == 0 && undoEnabled) history_.BeginStep(cursor_, anchor_, typing);
}

void EditorCore::EndStep() {
    if (--stepDepth_ > 0) return;
    history_.EndStep();
    if (couldUndo_ != CanUndo()) {
        couldUndo_ = CanUndo();
        pendingChanges_ |= ecState;
    }
    FlushChanges();
}

void EditorCore::Notify(unsigned what) {
    pendingChanges_ |= what;
    if (stepDepth_ == 0) FlushChanges();
}

void EditorCore::FlushChanges() {
    unsigned what = pendingChanges_;
    pendingChanges_ = 0;
    if (what != 0) Changed(what);
}

void EditorCore::ReportOutOfMemory() {
    FlushChanges();
    AskEditor(ed::OutOfMemory{});
}

void EditorCore::EraseText(std::size_t from, std::size_t to) {
    selecting_ = false;
    DeleteRange(from, to);
}

void EditorCore::DeleteSelection() {
    EraseText(SelStart(), SelEnd());
}

bool EditorCore::InsertAt(std::size_t pos, std::string_view text) {
    if (text.empty()) return true;
    if (!buffer_.Insert(pos, text)) {
        ReportOutOfMemory();
        return false;
    }
    BeginStep();
    bool collapsed = anchor_ == cursor_;
    if (cursor_ >= pos) cursor_ += text.size();
    if (anchor_ > pos || (collapsed && anchor_ == pos)) anchor_ += text.size();
    history_.Record(pos, {}, std::string(text));
    modified = true;
    Notify(ecText | ecCursor);
    EndStep();
    return true;
}

void EditorCore::DeleteRange(std::size_t from, std::size_t to) {
    to = std::min(to, buffer_.Size());
    if (from >= to) return;
    BeginStep();
    history_.Record(from, buffer_.Text(from, to), {});
    buffer_.Erase(from, to - from);
    auto shift = [&](std::size_t& p) {
        if (p >= to)
            p -= to - from;
        else if (p > from)
            p = from;
    };
    shift(cursor_);
    shift(anchor_);
    modified = true;
    Notify(ecText | ecCursor);
    EndStep();
}

bool EditorCore::InsertText(std::string_view text) {
    // A text that cannot take the insertion keeps its selection.
    if (text.size() > EditBuffer::MaxSize - (buffer_.Size() - (SelEnd() - SelStart()))) {
        ReportOutOfMemory();
        return false;
    }
    BeginStep();
    DeleteSelection();
    anchor_ = cursor_;
    bool done = InsertAt(cursor_, text);
    TrackCursor();
    EndStep();
    return done;
}

void EditorCore::TypeChar(char c) {
    BeginStep(true);
    if (!insertMode && !HasSelection() && cursor_ < buffer_.LineEnd(cursor_))
        DeleteRange(cursor_, cursor_ + 1);
    InsertText(std::string_view(&c, 1));
    EndStep();
}

void EditorCore::MoveCursor(std::size_t pos, bool extend) {
    cursor_ = std::min(pos, buffer_.Size());
    if (!extend) anchor_ = cursor_;
    Notify(ecCursor);
    TrackCursor();
}

void EditorCore::SetSelection(std::size_t anchor, std::size_t cursor) {
    anchor_ = std::min(anchor, buffer_.Size());
    MoveCursor(cursor, true);
}

void EditorCore::MoveLines(int n, bool extend) {
    long line = static_cast<long>(CursorLine()) + n;
    line = std::clamp(line, 0L, static_cast<long>(LineCount()) - 1);
    MoveCursor(buffer_.PosOfColumn(buffer_.PosOfLine(line), CursorColumn()), extend);
}

std::size_t EditorCore::PosAt(int column, int line) const {
    line = std::clamp(line, 0, static_cast<int>(LineCount()) - 1);
    return buffer_.PosOfColumn(buffer_.PosOfLine(line), std::max(column, 0));
}

void EditorCore::ScrollTo(int column, int line) {
    Point delta{std::max(column, 0), std::max(line, 0)};
    if (delta == delta_) return;
    delta_ = delta;
    Notify(ecScroll);
}

void EditorCore::TrackCursor() {
    int column = CursorColumn();
    int line = static_cast<int>(CursorLine());
    Point d = delta_;
    Point size{std::max(viewSize_.x, 1), std::max(viewSize_.y, 1)};
    if (column < d.x)
        d.x = column;
    else if (column >= d.x + size.x)
        d.x = column - size.x + 1;
    if (line < d.y)
        d.y = line;
    else if (line >= d.y + size.y)
        d.y = line - size.y + 1;
    ScrollTo(d.x, d.y);
}

Point EditorCore::CursorScreenPoint() const {
    return {CursorColumn() - delta_.x, static_cast<int>(CursorLine()) - delta_.y};
}

std::size_t EditorCore::WordLeft(std::size_t pos) const {
    while (pos > 0 && !IsWordChar(buffer_.At(pos - 1)))
        --pos;
    while (pos > 0 && IsWordChar(buffer_.At(pos - 1)))
        --pos;
    return pos;
}

std::size_t EditorCore::WordRight(std::size_t pos) const {
    std::size_t size = buffer_.Size();
    while (pos < size && IsWordChar(buffer_.At(pos)))
        ++pos;
    while (pos < size && !IsWordChar(buffer_.At(pos)))
        ++pos;
    return pos;
}

std::size_t EditorCore::DelWordEnd(std::size_t pos) const {
    std::size_t end = buffer_.LineEnd(pos);
    if (pos == end) return buffer_.NextChar(pos);
    return std::min(WordRight(pos), end);
}

bool EditorCore::Move(std::uint16_t command, bool extend) {
    std::size_t pos = cursor_;
    int page = std::max(viewSize_.y - 1, 1);
    switch (command) {
    case cmCharLeft:
        pos = buffer_.PrevChar(pos);
        break;
    case cmCharRight:
        pos = buffer_.NextChar(pos);
        break;
    case cmWordLeft:
        pos = WordLeft(pos);
        break;
    case cmWordRight:
        pos = WordRight(pos);
        break;
    case cmLineStart:
        pos = buffer_.LineStart(pos);
        break;
    case cmLineEnd:
        pos = buffer_.LineEnd(pos);
        break;
    case cmTextStart:
        pos = 0;
        break;
    case cmTextEnd:
        pos = buffer_.Size();
        break;
    case cmLineUp:
        MoveLines(-1, extend);
        return true;
    case cmLineDown:
        MoveLines(1, extend);
        return true;
    case cmPageUp:
    case cmPageDown: {
        int n = command == cmPageUp ? -page : page;
        int lastTop = std::max(static_cast<int>(LineCount()) - viewSize_.y, 0);
        ScrollTo(delta_.x, std::clamp(delta_.y + n, 0, lastTop));
        MoveLines(n, extend);
        return true;
    }
    default:
        return false;
    }
    MoveCursor(pos, extend);
    return true;
}

void EditorCore::NewLine() {
    std::string text = "\r\n";
    if (autoIndent) {
        std::size_t p = buffer_.LineStart(cursor_);
        for (char c; p < cursor_ && ((c = buffer_.At(p)) == ' ' || c == '\t'); ++p)
            text.push_back(c);
    }
    InsertText(text);
}

bool EditorCore::ExecuteCommand(std::uint16_t command, bool shift) {
    if (IsCursorCommand(command)) return Move(command, shift || selecting_);
    if (command == cmUndo) {
        Undo();
        TrackCursor();
        return true;
    }
    BeginStep();
    bool handled = true;
    switch (command) {
    case cmNewLine:
        NewLine();
        break;
    case cmBackSpace:
        if (HasSelection())
            DeleteSelection();
        else
            EraseText(buffer_.PrevChar(cursor_), cursor_);
        break;
    case cmDelChar:
        if (HasSelection())
            DeleteSelection();
        else
            EraseText(cursor_, buffer_.NextChar(cursor_));
        break;
    case cmDelWord:
        EraseText(cursor_, DelWordEnd(cursor_));
        break;
    case cmDelStart:
        EraseText(buffer_.LineStart(cursor_), cursor_);
        break;
    case cmDelEnd:
        EraseText(cursor_, buffer_.LineEnd(cursor_));
        break;
    case cmDelLine:
        EraseText(buffer_.LineStart(cursor_), buffer_.NextLineStart(cursor_));
        break;
    case cmInsMode:
        insertMode = !insertMode;
        Notify(ecState);
        break;
    case cmIndentMode:
        autoIndent = !autoIndent;
        Notify(ecState);
        break;
    case cmStartSelect:
        anchor_ = cursor_;
        selecting_ = true;
        Notify(ecCursor);
        break;
    case cmHideSelect:
        anchor_ = cursor_;
        selecting_ = false;
        Notify(ecCursor);
        break;
    case cmCut:
        Cut();
        break;
    case cmCopy:
        Copy();
        break;
    case cmPaste:
        Paste();
        break;
    case cmClear:
        DeleteSelection();
        break;
    case cmFind:
        Find();
        break;
    case cmReplace:
        Replace();
        break;
    case cmSearchAgain:
        DoSearchReplace();
        break;
    default:
        handled = false;
    }
    if (handled) TrackCursor();
    EndStep();
    return handled;
}

void EditorCore::Undo() {
    if (history_.IsEmpty()) return;
    UndoStep step = history_.TakeLast();
    for (auto it = step.edits.rbegin(); it != step.edits.rend(); ++it) {
        buffer_.Erase(it->pos, it->inserted.size());
        buffer_.Insert(it->pos, it->removed); // fits: the text had this size before
    }
    anchor_ = step.anchor;
    cursor_ = step.cursor;
    selecting_ = false;
    modified = true;
    Notify(ecText | ecCursor | ecState);
}

bool EditorCore::Copy() {
    if (!HasSelection() || Clipboard == nullptr || Clipboard == this) return false;
    EditorCore& clip = *Clipboard;
    std::size_t start = clip.SelStart();
    if (!clip.InsertText(SelectedText())) return false;
    clip.SetSelection(start, clip.Cursor());
    clip.Notify(ecState);
    return true;
}

void EditorCore::Cut() {
    // Only what reached the clipboard leaves the text.
    if (Copy()) DeleteSelection();
}

void EditorCore::Paste() {
    if (Clipboard == nullptr || Clipboard == this || !Clipboard->HasSelection()) return;
    InsertText(Clipboard->SelectedText());
}

namespace {

std::string Cut80(std::string text) {
    if (text.size() > MaxFindLength) text.resize(MaxFindLength);
    return text;
}

} // namespace

void EditorCore::Find() {
    FindData data{FindText, EditorFlags};
    if (AskEditor(ed::Find{data}) == cmCancel) return;
    constexpr std::uint16_t shown = efCaseSensitive | efWholeWordsOnly;
    FindText = Cut80(data.find);
    EditorFlags = (EditorFlags & ~shown) | (data.options & shown);
    SearchReplaces = false;
    DoSearchReplace();
}

void EditorCore::Replace() {
    ReplaceData data{FindText, ReplaceText, EditorFlags};
    if (AskEditor(ed::Replace{data}) == cmCancel) return;
    constexpr std::uint16_t shown =
        efCaseSensitive | efWholeWordsOnly | efPromptOnReplace | efReplaceAll;
    FindText = Cut80(data.find);
    ReplaceText = Cut80(data.replace);
    EditorFlags = (EditorFlags & ~shown) | (data.options & shown);
    SearchReplaces = true;
    DoSearchReplace();
}

void EditorCore::DoSearchReplace() {
    int found = 0;
    for (;;) {
        auto at = FindMatch(buffer_, cursor_, FindText, EditorFlags);
        if (!at) {
            if (found == 0 && !FindText.empty()) {
                FlushChanges();
                AskEditor(ed::SearchFailed{});
            }
            return;
        }
        ++found;
        SetSelection(*at, *at + FindText.size());
        if (!SearchReplaces) return;
        std::uint16_t answer = cmYes;
        if (EditorFlags & efPromptOnReplace) {
            FlushChanges(); // the match shows before the question
            Point where = CursorScreenPoint();
            answer = AskEditor(ed::ReplacePrompt{where});
        }
        if (answer == cmCancel) return;
        if (answer == cmYes && !InsertText(ReplaceText)) return;
        if (!(EditorFlags & efReplaceAll)) return;
    }
}

} // namespace platform
