#include "ncurses_screen.h"

#include "color_map.h"
#include "common/cp437.h"
#include "glyph_fallback.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <curses.h>
#include <cwchar>
#include <langinfo.h>
#include <poll.h>
#include <string>
#include <string_view>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace platform {

static_assert(tcBlack == COLOR_BLACK && tcRed == COLOR_RED && tcGreen == COLOR_GREEN &&
              tcYellow == COLOR_YELLOW && tcBlue == COLOR_BLUE && tcMagenta == COLOR_MAGENTA &&
              tcCyan == COLOR_CYAN && tcWhite == COLOR_WHITE);

namespace {

// Button-event tracking (drags) in xterm's SGR form, beyond what ncurses asks for, and
// bracketed paste; off again whenever the terminal is handed back.
constexpr const char* TerminalReportsOn = "\x1b[?1002h\x1b[?1006h\x1b[?2004h";
constexpr const char* TerminalReportsOff = "\x1b[?2004l\x1b[?1006l\x1b[?1002l";

void SetTerminalModes() {
    raw(); // Ctrl-C, Ctrl-Q, Ctrl-S and Ctrl-Z are editor keys here
    noecho();
    nonl(); // Enter arrives as CR, Ctrl-J apart from it
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr);
    mouseinterval(0);
}

bool LocaleIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr &&
           (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// A terminfo string, empty where the terminal has none.
std::string Capability(const char* name) {
    char* value = tigetstr(name);
    // terminfo marks a name that is no string capability with (char*)-1.
    const char* notAString = reinterpret_cast<char*>(-1); // NOLINT(performance-no-int-to-ptr)
    return value == nullptr || value == notAString ? std::string() : value;
}

std::string WithParameters(const std::string& capability, int a, int b = 0) {
    if (capability.empty()) return {};
    char* text = tiparm(capability.c_str(), a, b);
    return text ? text : "";
}

// Writes all of the bytes; a terminal that is gone takes the rest.
void WriteOut(std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (written < 0 && errno == EAGAIN) {
            pollfd out{STDOUT_FILENO, POLLOUT, 0};
            poll(&out, 1, -1);
        } else if (written < 0 && errno != EINTR) {
            return;
        }
    }
}

} // namespace

// The terminal is set up by ncurses (modes, keys, the alternate screen, terminfo); the cells
// are sent by this session itself: a frame's bytes are collected and written at once.
struct NcursesScreen::Session {
    Session();
    const std::string& LookOf(Attribute attr);
    void MatchSize();
    void Forget() {
        rowKnown.assign(static_cast<std::size_t>(size.y), false);
        attrNow = -1;
        at = {-1, -1};
        shapeSent = -1;
    }
    void MoveTo(Point where);

    bool utf8 = false;
    ColorMode mode = ColorMode::Monochrome;
    bool lastCellScrolls = false; // the terminal scrolls when the bottom-right cell is written
    std::array<std::string, 256> glyphs;
    std::array<std::string, 256> looks;
    std::array<bool, 256> lookKnown{};
    std::string cursorAddress, resetLook, bold, reverse, underline, foreground, background;
    std::string cursorHidden, cursorNormal, cursorBlock, clearScreen;

    // What the terminal shows: the cells last sent, and which rows are known.
    Point size;
    std::vector<Cell> sent;
    std::vector<bool> rowKnown;
    int attrNow = -1; // the attribute the terminal draws with, -1 unknown
    Point at{-1, -1}; // where its cursor is, (-1, -1) unknown
    int shapeSent = -1;
    std::string frame; // the bytes of the frame being built

    Point cursor;
    CursorShape shape = CursorShape::Hidden;
};

NcursesScreen::Session::Session() {
    std::setlocale(LC_ALL, "");
    utf8 = LocaleIsUtf8();
    set_escdelay(25);
    initscr();
    SetTerminalModes();
    // ncurses draws nothing after this first clear: input is read from stdscr, which stays
    // untouched, so no read refreshes it.
    refresh();
    WriteOut(TerminalReportsOn);
    if (has_colors()) {
        start_color();
        mode = ColorModeOf(COLORS, COLOR_PAIRS);
    }
    lastCellScrolls = tigetflag("am") > 0 && tigetflag("xenl") <= 0;
    cursorAddress = Capability("cup");
    resetLook = Capability("sgr0");
    bold = Capability("bold");
    reverse = Capability("rev");
    underline = Capability("smul");
    foreground = Capability("setaf");
    background = Capability("setab");
    cursorHidden = Capability("civis");
    cursorNormal = Capability("cnorm");
    cursorBlock = Capability("cvvis");
    if (cursorBlock.empty()) cursorBlock = cursorNormal;
    clearScreen = Capability("clear");
    std::mbstate_t state{};
    for (int b = 0; b < 256; ++b) {
        char32_t glyph = common::Cp437Glyph(static_cast<unsigned char>(b));
        char bytes[MB_LEN_MAX];
        std::size_t length = std::wcrtomb(bytes, static_cast<wchar_t>(glyph), &state);
        // Where the locale has no form for a glyph, ASCII stands in.
        if (length == static_cast<std::size_t>(-1)) {
            state = {};
            bytes[0] = AsciiFallback(glyph);
            length = 1;
        }
        glyphs[static_cast<std::size_t>(b)].assign(bytes, length);
    }
    MatchSize();
}

const std::string& NcursesScreen::Session::LookOf(Attribute attr) {
    std::string& look = looks[attr];
    if (lookKnown[attr]) return look;
    lookKnown[attr] = true;
    TerminalStyle style = StyleOf(attr, mode);
    look = resetLook;
    if (style.attributes & tsBold) look += bold;
    if (style.attributes & tsReverse) look += reverse;
    if (style.attributes & tsUnderline) look += underline;
    if (style.foreground >= 0) look += WithParameters(foreground, style.foreground);
    if (style.background >= 0) look += WithParameters(background, style.background);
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
    // What the terminal kept of the old size is not known: it starts blank.
    frame += clearScreen;
}

void NcursesScreen::Session::MoveTo(Point where) {
    if (where == at) return;
    frame += WithParameters(cursorAddress, where.y, where.x);
    at = where;
}

NcursesScreen::NcursesScreen() : session_(std::make_unique<Session>()) {}

NcursesScreen::~NcursesScreen() {
    WriteOut(session_->resetLook + session_->cursorNormal);
    WriteOut(TerminalReportsOff);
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
    WriteOut("\x1b[8;" + std::to_string(size.y) + ";" + std::to_string(size.x) + "t");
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
    if (s.lastCellScrolls && y == s.size.y - 1) count = std::min(count, s.size.x - 1);
    Cell* sent = &s.sent[static_cast<std::size_t>(y) * static_cast<std::size_t>(s.size.x)];
    bool known = s.rowKnown[static_cast<std::size_t>(y)];
    for (int x = 0; x < count; ++x) {
        if (known && sent[x] == cells[x]) continue;
        s.MoveTo({x, y});
        if (s.attrNow != cells[x].attr) {
            s.frame += s.LookOf(cells[x].attr);
            s.attrNow = cells[x].attr;
        }
        s.frame += s.glyphs[cells[x].ch];
        sent[x] = cells[x];
        // At the right edge the terminal's cursor waits to wrap: its place is not known.
        s.at = x + 1 < s.size.x ? Point{x + 1, y} : Point{-1, -1};
    }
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
    CursorShape shape = visible ? s.shape : CursorShape::Hidden;
    if (visible) s.MoveTo(s.cursor);
    if (static_cast<int>(shape) != s.shapeSent) {
        s.frame += shape == CursorShape::Hidden  ? s.cursorHidden
                   : shape == CursorShape::Block ? s.cursorBlock
                                                 : s.cursorNormal;
        s.shapeSent = static_cast<int>(shape);
    }
    WriteOut(s.frame);
    s.frame.clear();
}

void NcursesScreen::Suspend() {
    WriteOut(session_->resetLook + session_->cursorNormal);
    WriteOut(TerminalReportsOff);
    def_prog_mode();
    endwin();
}

void NcursesScreen::WaitForKey() {
    // The terminal is in the shell's mode now: one key, unechoed, without Enter; the rest
    // of a key's sequence is dropped with it.
    termios saved{};
    bool terminal = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios raw = saved;
        raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    unsigned char key = 0;
    while (read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
    }
    if (terminal) {
        usleep(20000);
        tcflush(STDIN_FILENO, TCIFLUSH);
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    }
}

void NcursesScreen::Resume() {
    reset_prog_mode();
    WriteOut(TerminalReportsOn);
    // Back in the alternate screen, cleared; the child drew over everything, so the next
    // rows written are sent whole.
    clearok(curscr, TRUE);
    refresh();
    session_->Forget();
}

} // namespace platform
