#include "ncurses_screen.h"

#include "color_map.h"
#include "common/cp437.h"
#include "glyph_fallback.h"

#include <algorithm>
#include <array>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <curses.h>
#include <langinfo.h>
#include <string>
#include <vector>

namespace platform {

static_assert(tcBlack == COLOR_BLACK && tcRed == COLOR_RED && tcGreen == COLOR_GREEN &&
              tcYellow == COLOR_YELLOW && tcBlue == COLOR_BLUE && tcMagenta == COLOR_MAGENTA &&
              tcCyan == COLOR_CYAN && tcWhite == COLOR_WHITE);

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

attr_t CursesAttributes(std::uint8_t style) {
    attr_t attributes = A_NORMAL;
    if (style & tsBold) attributes |= A_BOLD;
    if (style & tsReverse) attributes |= A_REVERSE;
    if (style & tsUnderline) attributes |= A_UNDERLINE;
    return attributes;
}

} // namespace

struct NcursesScreen::Session {
    struct CellLook {
        bool known = false;
        attr_t attributes = A_NORMAL;
        short pair = 0;
    };

    Session();
    const CellLook& LookOf(Attribute attr);
    void MatchSize();
    void Forget() { rowKnown.assign(static_cast<std::size_t>(size.y), false); }

    bool utf8 = false;
    ColorMode mode = ColorMode::Monochrome;
    std::array<wchar_t, 256> glyphs{};
    std::array<CellLook, 256> looks{};
    std::array<short, 256> pairOfColors{}; // by foreground * 16 + background
    short nextPair = 1;

    // What the terminal shows: the cells last sent, and which rows are known.
    Point size;
    std::vector<Cell> sent;
    std::vector<bool> rowKnown;
    std::vector<cchar_t> run;

    Point cursor;
    CursorShape shape = CursorShape::Hidden;
};

NcursesScreen::Session::Session() {
    std::setlocale(LC_ALL, "");
    utf8 = LocaleIsUtf8();
    set_escdelay(25);
    initscr();
    SetTerminalModes();
    if (has_colors()) {
        start_color();
        mode = ColorModeOf(COLORS, COLOR_PAIRS);
        if (mode != ColorMode::Monochrome) assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    }
    for (int b = 0; b < 256; ++b) {
        char32_t glyph = common::Cp437Glyph(static_cast<unsigned char>(b));
        char probe[MB_LEN_MAX];
        // Where the locale has no form for a glyph, ASCII stands in.
        if (!utf8 && std::wctomb(probe, static_cast<wchar_t>(glyph)) < 0)
            glyph = AsciiFallback(glyph);
        glyphs[static_cast<std::size_t>(b)] = static_cast<wchar_t>(glyph);
    }
    MatchSize();
}

const NcursesScreen::Session::CellLook& NcursesScreen::Session::LookOf(Attribute attr) {
    CellLook& look = looks[attr];
    if (look.known) return look;
    TerminalStyle style = StyleOf(attr, mode);
    look.known = true;
    look.attributes = CursesAttributes(style.attributes);
    if (mode == ColorMode::Monochrome) return look;
    // Pairs are made as colour combinations first appear; pair 0 is white on black.
    short& pair = pairOfColors[static_cast<std::size_t>(style.foreground * 16 + style.background)];
    if (pair == 0 && !(style.foreground == COLOR_WHITE && style.background == COLOR_BLACK) &&
        nextPair < COLOR_PAIRS && init_pair(nextPair, style.foreground, style.background) == OK)
        pair = nextPair++;
    look.pair = pair;
    return look;
}

void NcursesScreen::Session::MatchSize() {
    int rows = 0, cols = 0;
    getmaxyx(stdscr, rows, cols);
    Point now{cols, rows};
    if (now == size) return;
    size = now;
    sent.assign(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), Cell{});
    Forget();
}

NcursesScreen::NcursesScreen() : session_(std::make_unique<Session>()) {}

NcursesScreen::~NcursesScreen() {
    putp(MouseReportingOff);
    curs_set(1);
    endwin();
}

bool NcursesScreen::Utf8() const {
    return session_->utf8;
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
    switch (session_->mode) {
    case ColorMode::Sixteen:
        return 16;
    case ColorMode::Eight:
        return 8;
    case ColorMode::Monochrome:
        break;
    }
    return 2;
}

void NcursesScreen::WriteRow(int y, const Cell* cells, int count) {
    Session& s = *session_;
    s.MatchSize();
    if (y < 0 || y >= s.size.y) return;
    count = std::min(count, s.size.x);
    Cell* sent = &s.sent[static_cast<std::size_t>(y) * static_cast<std::size_t>(s.size.x)];
    bool known = s.rowKnown[static_cast<std::size_t>(y)];
    int runStart = 0;
    auto sendRun = [&] {
        if (!s.run.empty())
            mvadd_wchnstr(y, runStart, s.run.data(), static_cast<int>(s.run.size()));
        s.run.clear();
    };
    for (int x = 0; x < count; ++x) {
        if (known && sent[x] == cells[x]) {
            sendRun();
            continue;
        }
        if (s.run.empty()) runStart = x;
        const Session::CellLook& look = s.LookOf(cells[x].attr);
        wchar_t text[2] = {s.glyphs[cells[x].ch], L'\0'};
        cchar_t cc;
        setcchar(&cc, text, look.attributes, look.pair, nullptr);
        s.run.push_back(cc);
        sent[x] = cells[x];
    }
    sendRun();
    s.rowKnown[static_cast<std::size_t>(y)] = known || count == s.size.x;
}

void NcursesScreen::SetCursor(Point where, CursorShape shape) {
    session_->cursor = where;
    session_->shape = shape;
}

void NcursesScreen::Flush() {
    Session& s = *session_;
    s.MatchSize();
    bool visible = s.shape != CursorShape::Hidden && s.cursor.x >= 0 && s.cursor.y >= 0 &&
                   s.cursor.x < s.size.x && s.cursor.y < s.size.y;
    if (visible) {
        move(s.cursor.y, s.cursor.x);
        curs_set(s.shape == CursorShape::Block ? 2 : 1);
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
    session_->Forget();
    refresh();
}

} // namespace platform
