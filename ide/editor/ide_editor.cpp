#include "ide/editor/ide_editor.h"

#include "ide/editor/source_tokens.h"
#include "ide/shared/ide_commands.h"
#include "ide/shared/ide_shell.h"
#include "platform/editor/editor_commands.h"

#include <algorithm>

namespace ide {

using namespace platform;

namespace {

// Columns the view may scroll over, as long as the cursor does not stand further right.
constexpr int ScrollColumns = 256;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsSearchCommand(std::uint16_t command) {
    return command == cmFind || command == cmReplace || command == cmSearchAgain;
}

bool IsTypedChar(const Event& event) {
    std::uint8_t c = event.keyDown.CharCode();
    return event.what == evKeyDown && event.keyDown.keyCode != kbCtrlBack && (c == '\t' || c >= 32);
}

// One axis of the margin rule: the new first shown cell for position p.
int Margin(int p, int first, int shown, int limit) {
    int moved = first;
    if (p <= first) moved = std::max(0, p - 1);
    if (p >= first + shown - 2) moved = std::max(0, std::min(limit - shown, p - shown + 2));
    return moved;
}

WindowColor SyntaxRole(TokenKind kind) {
    switch (kind) {
    case TokenKind::Label:
        return WindowColor::SyntaxLabel;
    case TokenKind::Mnemonic:
        return WindowColor::SyntaxMnemonic;
    case TokenKind::Directive:
        return WindowColor::SyntaxDirective;
    case TokenKind::Unknown:
        return WindowColor::SyntaxUnknown;
    case TokenKind::Number:
        return WindowColor::SyntaxNumber;
    case TokenKind::CharConstant:
        return WindowColor::SyntaxCharConstant;
    case TokenKind::Comment:
        break;
    }
    return WindowColor::SyntaxComment;
}

} // namespace

void IdeEditor::TrimLineEnd(std::size_t pos) {
    // Deleting the range itself leaves the view where it is; a cursor inside the blanks
    // ends at the trimmed end, one before them stays.
    std::size_t from = pos;
    while (from > 0 && IsBlank(Buffer().At(from - 1)))
        --from;
    DeleteRange(from, pos);
}

void IdeEditor::MoveLines(int n, bool extend) {
    BeginStep();
    TrimLineEnd(Buffer().LineEnd(Cursor()));
    // The target line is entered at the wanted column, which is the cursor's own for the
    // keys and the error's column for the error broadcast.
    long line =
        std::clamp(static_cast<long>(CursorLine()) + n, 0L, static_cast<long>(LineCount()) - 1);
    MoveCursor(
        Buffer().PosOfColumn(Buffer().PosOfLine(static_cast<std::size_t>(line)), WantedColumn),
        extend);
    while (CursorColumn() < WantedColumn) {
        if (Cursor() < Buffer().LineEnd(Cursor()))
            MoveCursor(Buffer().NextChar(Cursor()), extend);
        else if (!InsertAt(Cursor(), " "))
            break;
    }
    EndStep();
}

void IdeEditor::KeepCursorVisible(int x, int y) {
    Point d = Delta();
    Point size = ViewSize();
    int columns = std::max(ScrollColumns, x + 1);
    int lines = static_cast<int>(LineCount());
    ScrollTo(Margin(x, d.x, size.x, columns), Margin(y, d.y, size.y, lines));
}

void IdeEditor::CharRight(bool extend) {
    if (Cursor() < Buffer().LineEnd(Cursor()))
        MoveCursor(Buffer().NextChar(Cursor()), extend);
    else
        InsertAt(Cursor(), " ");
}

void IdeEditor::PageMove(int direction, bool extend) {
    int page = ViewSize().y - 1;
    int top = Delta().y + direction * page;
    MoveLines(direction * page, extend);
    if (direction > 0) top = std::min(top, static_cast<int>(LineCount()) - ViewSize().y);
    ScrollTo(Delta().x, std::max(top, 0));
    DrawView();
}

void IdeEditor::NewLineTrimmed() {
    std::size_t start = Buffer().LineStart(Cursor());
    std::size_t end = start;
    while (end < Cursor() && IsBlank(Buffer().At(end)))
        ++end;
    std::string indent = Buffer().Text(start, end);
    BeginStep();
    TrimLineEnd(Cursor());
    if (InsertText("\r\n") && autoIndent) InsertText(indent);
    EndStep();
}

bool IdeEditor::ExecuteCommand(std::uint16_t command, bool shift) {
    bool extend = shift || IsSelecting();
    switch (command) {
    case cmCharLeft:
        if (Cursor() > Buffer().LineStart(Cursor())) FileEditor::ExecuteCommand(command, shift);
        break;
    case cmCharRight:
        CharRight(extend);
        break;
    case cmPageUp:
        PageMove(-1, extend);
        return true;
    case cmPageDown:
        PageMove(1, extend);
        return true;
    case cmNewLine:
        NewLineTrimmed();
        break;
    default:
        if (!FileEditor::ExecuteCommand(command, shift)) return false;
        if (IsSearchCommand(command)) return true;
    }
    KeepCursorVisible(CursorColumn(), static_cast<int>(CursorLine()));
    return true;
}

void IdeEditor::TypeChar(char c) {
    FileEditor::TypeChar(c);
    KeepCursorVisible(CursorColumn(), static_cast<int>(CursorLine()));
}

void IdeEditor::ClearHighlight() {
    if (HighlightLine < 0) return;
    HighlightLine = -1;
    DrawView();
}

void IdeEditor::ConvertEvent(Event& event) {
    FileEditor::ConvertEvent(event);
    // Broadcasts (a scroll bar's, amid a move) are not the user's: the move goes on.
    if (event.what != evBroadcast) WantedColumn = static_cast<std::int16_t>(CursorColumn());
    if (IsTypedChar(event) || (event.what == evCommand && !IsSearchCommand(event.message.command)))
        ClearHighlight();
}

void IdeEditor::GoToError(Point where) {
    WantedColumn = static_cast<std::int16_t>(where.x);
    HighlightLine = static_cast<std::int16_t>(where.y);
    MoveLines(where.y - static_cast<int>(CursorLine()), false);
    KeepCursorVisible(where.x, where.y);
    DrawView();
}

void IdeEditor::HandleEvent(Event& event) {
    if (event.what == evBroadcast && event.message.command == cmIdeGotoError) {
        GoToError(event.message.infoPoint);
        ClearEvent(event);
        return;
    }
    // A click trims the line it leaves, but pads nothing.
    if (event.what == evMouseDown) TrimLineEnd(Buffer().LineEnd(Cursor()));
    FileEditor::HandleEvent(event);
}

void IdeEditor::ColorText(std::string_view text, std::vector<Attribute>& colors) const {
    if (!Settings().ShowsSyntaxColours()) return;
    for (const SourceToken& token : TokenizeSourceLine(text)) {
        Attribute color = ColorOf(SyntaxRole(token.kind));
        std::fill_n(colors.begin() + static_cast<std::ptrdiff_t>(token.start), token.length, color);
    }
}

void IdeEditor::ColorLine(int line, LineColors& colors) const {
    auto fill = [&colors](Attribute attr) {
        std::fill(colors.text.begin(), colors.text.end(), attr);
        colors.blank = attr;
    };
    if (line == HighlightLine) {
        fill(ErrorLineAttribute);
        colors.selected = ErrorLineAttribute;
    } else if (line == executionLine_) {
        fill(ExecutionLineAttribute);
    } else if (std::binary_search(breakpointLines_.begin(), breakpointLines_.end(), line)) {
        fill(BreakpointLineAttribute);
    }
}

void IdeEditor::Changed(unsigned what) {
    if ((what & ecText) != 0) ++editCount_;
    FileEditor::Changed(what);
}

void IdeEditor::SetExecutionLine(int line) {
    executionLine_ = line;
    if (line >= 0 && line < static_cast<int>(LineCount())) {
        MoveCursor(Buffer().PosOfLine(static_cast<std::size_t>(line)), false);
        KeepCursorVisible(0, line);
    }
    DrawView();
}

bool IdeEditor::ToggleBreakpoint(int line) {
    auto at = std::lower_bound(breakpointLines_.begin(), breakpointLines_.end(), line);
    bool set = at == breakpointLines_.end() || *at != line;
    if (set)
        breakpointLines_.insert(at, line);
    else
        breakpointLines_.erase(at);
    DrawView();
    return set;
}

void IdeEditor::ClearBreakpoints() {
    breakpointLines_.clear();
    DrawView();
}

bool IdeEditor::InsertAt(std::size_t pos, std::string_view text) {
    auto line = static_cast<int>(Buffer().LineOf(pos));
    bool atLineStart = Buffer().PosOfLine(static_cast<std::size_t>(line)) == pos;
    std::size_t linesBefore = LineCount();
    if (!FileEditor::InsertAt(pos, text)) return false;
    int added = static_cast<int>(LineCount() - linesBefore);
    // A line whose start got new lines in front of it moves down with its text.
    for (int& mark : breakpointLines_)
        if (mark > line || (mark == line && atLineStart)) mark += added;
    return true;
}

void IdeEditor::DeleteRange(std::size_t from, std::size_t to) {
    auto first = static_cast<int>(Buffer().LineOf(from));
    auto last = static_cast<int>(Buffer().LineOf(std::min(to, Buffer().Size())));
    FileEditor::DeleteRange(from, to);
    int removed = last - first;
    if (removed == 0) return;
    // The marks of joined lines go; those below move up.
    std::vector<int> kept;
    for (int mark : breakpointLines_) {
        if (mark > first && mark <= last) continue;
        kept.push_back(mark > last ? mark - removed : mark);
    }
    breakpointLines_ = std::move(kept);
}

} // namespace ide
