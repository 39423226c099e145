#include "ncurses_screen.h"

#include "common/cp437.h"
#include "glyph_fallback.h"

#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <string>

namespace platform {

namespace {

// Button-event tracking (drags) in xterm's SGR form, beyond what ncurses asks for.
constexpr const char* MouseReportingOn = "\x1b[?1002h\x1b[?1006h";
constexpr const char* MouseReportingOff = "\x1b[?1006l\x1b[?1002l";

void SetTerminalModes() {
    raw(); // Ctrl-C, Ctrl-Q, Ctrl-S and Ctrl-Z are editor keys here
    noecho();
    nonl(); // Enter arrives as CR, Ctrl-J apart from it
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr);
    mouseinterval(0);
    putp(MouseReportingOn);
}

bool LocaleIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr &&
           (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

} // namespace

NcursesScreen::NcursesScreen() {
    std::setlocale(LC_ALL, "");
    utf8_ = LocaleIsUtf8();
    set_escdelay(25);
    initscr();
    SetTerminalModes();
    if (has_colors()) {
        start_color();
        mode_ = ColorModeOf(COLORS, COLOR_PAIRS);
        if (mode_ != ColorMode::Monochrome) assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    }
    for (int b = 0; b < 256; ++b) {
        char32_t glyph = common::Cp437Glyph(static_cast<unsigned char>(b));
        char probe[MB_LEN_MAX];
        // Where the locale has no form for a glyph, ASCII stands in.
        if (!utf8_ && std::wctomb(probe, static_cast<wchar_t>(glyph)) < 0)
            glyph = AsciiFallback(glyph);
        glyphs_[b] = static_cast<wchar_t>(glyph);
    }
    MatchSize();
}

NcursesScreen::~NcursesScreen() {
    putp(MouseReportingOff);
    curs_set(1);
    endwin();
}

Point NcursesScreen::Size() const {
    int rows = 0, cols = 0;
    getmaxyx(stdscr, rows, cols);
    return {cols, rows};
}

void NcursesScreen::RequestSize(Point size) {
    if (size == Size()) return;
    // xterm's window-size request; a terminal that cannot resize ignores it, and a resize
    // that happens arrives as evResize.
    std::string request = "\x1b[8;" + std::to_string(size.y) + ";" + std::to_string(size.x) + "t";
    putp(request.c_str());
    std::fflush(stdout);
}

int NcursesScreen::ColorCount() const {
    switch (mode_) {
    case ColorMode::Sixteen:
        return 16;
    case ColorMode::Eight:
        return 8;
    case ColorMode::Monochrome:
        break;
    }
    return 2;
}

const NcursesScreen::CellLook& NcursesScreen::LookOf(Attribute attr) {
    CellLook& look = looks_[attr];
    if (look.known) return look;
    TerminalStyle style = StyleOf(attr, mode_);
    look.known = true;
    look.attributes = style.attributes;
    if (mode_ == ColorMode::Monochrome) return look;
    // Pairs are made as colour combinations first appear; pair 0 is white on black.
    short& pair = pairOfColors_[style.foreground * 16 + style.background];
    if (pair == 0 && !(style.foreground == COLOR_WHITE && style.background == COLOR_BLACK) &&
        nextPair_ < COLOR_PAIRS && init_pair(nextPair_, style.foreground, style.background) == OK)
        pair = nextPair_++;
    look.pair = pair;
    return look;
}

void NcursesScreen::MatchSize() {
    Point size = Size();
    if (size == size_) return;
    size_ = size;
    sent_.assign(static_cast<std::size_t>(size.x) * size.y, Cell{});
    Forget();
}

void NcursesScreen::Forget() {
    rowKnown_.assign(size_.y, false);
}

void NcursesScreen::WriteRow(int y, const Cell* cells, int count) {
    MatchSize();
    if (y < 0 || y >= size_.y) return;
    count = std::min(count, size_.x);
    Cell* sent = &sent_[static_cast<std::size_t>(y) * size_.x];
    bool known = rowKnown_[y];
    std::vector<cchar_t> run;
    int runStart = 0;
    auto sendRun = [&] {
        if (!run.empty()) mvadd_wchnstr(y, runStart, run.data(), static_cast<int>(run.size()));
        run.clear();
    };
    for (int x = 0; x < count; ++x) {
        if (known && sent[x] == cells[x]) {
            sendRun();
            continue;
        }
        if (run.empty()) runStart = x;
        const CellLook& look = LookOf(cells[x].attr);
        wchar_t text[2] = {glyphs_[cells[x].ch], L'\0'};
        cchar_t cc;
        setcchar(&cc, text, look.attributes, look.pair, nullptr);
        run.push_back(cc);
        sent[x] = cells[x];
    }
    sendRun();
    rowKnown_[y] = known || count == size_.x;
}

void NcursesScreen::SetCursor(Point where, CursorShape shape) {
    cursor_ = where;
    shape_ = shape;
}

void NcursesScreen::Flush() {
    MatchSize();
    bool visible = shape_ != CursorShape::Hidden && cursor_.x >= 0 && cursor_.y >= 0 &&
                   cursor_.x < size_.x && cursor_.y < size_.y;
    if (visible) {
        move(cursor_.y, cursor_.x);
        curs_set(shape_ == CursorShape::Block ? 2 : 1);
    } else {
        curs_set(0);
    }
    leaveok(stdscr, visible ? FALSE : TRUE);
    wnoutrefresh(stdscr);
    doupdate();
}

void NcursesScreen::Suspend() {
    putp(MouseReportingOff);
    curs_set(1);
    def_prog_mode();
    endwin();
}

void NcursesScreen::Resume() {
    reset_prog_mode();
    putp(MouseReportingOn);
    // The child drew over everything: the next rows written are sent whole.
    clearok(curscr, TRUE);
    Forget();
    refresh();
}

} // namespace platform
