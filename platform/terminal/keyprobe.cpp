// keyprobe: shows the key code of every key typed, and with a FILE argument appends one
// line per event to FILE. Ctrl-Q twice or SIGTERM ends it; F12 runs a child program
// (sh -c 'echo hi') with the terminal handed over, to show that it comes back intact.
#include "ncurses_input.h"
#include "ncurses_screen.h"
#include "platform/process/child_program.h"

#include <csignal>
#include <cstdio>
#include <deque>
#include <fstream>
#include <string>

namespace {

volatile std::sig_atomic_t Stop = 0;

void OnTerm(int) {
    Stop = 1;
}

std::string Format(const char* format, unsigned a, unsigned b = 0, unsigned c = 0, unsigned d = 0) {
    char text[80];
    std::snprintf(text, sizeof text, format, a, b, c, d);
    return text;
}

std::string Describe(const platform::Event& e) {
    using namespace platform;
    switch (e.what) {
    case evKeyDown:
        return Format("key %04X shift %02X", e.keyDown.keyCode, e.keyDown.shiftState);
    case evResize:
        return "resize";
    case evMouseDown:
    case evMouseUp:
    case evMouseMove:
    case evMouseAuto:
    case evMouseWheel: {
        const char* kind = e.what == evMouseDown   ? "down"
                           : e.what == evMouseUp   ? "up"
                           : e.what == evMouseMove ? "move"
                           : e.what == evMouseAuto ? "auto"
                                                   : "wheel";
        std::string line = "mouse " + std::string(kind);
        line += Format(" %u %u buttons %02X", static_cast<unsigned>(e.mouse.where.x),
                       static_cast<unsigned>(e.mouse.where.y), e.mouse.buttons);
        if (e.what == evMouseWheel) line += e.mouse.wheel == mwUp ? " up" : " down";
        return line;
    }
    default:
        return Format("event %04X", e.what);
    }
}

void Put(platform::ScreenBuffer& buffer, int y, const std::string& text, platform::Attribute attr) {
    for (int x = 0; x < buffer.Width(); ++x) {
        std::uint8_t ch = x < static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[x])
                                                            : std::uint8_t{0x20};
        buffer.At(x, y) = {ch, attr};
    }
}

void Draw(platform::NcursesScreen& screen, const std::deque<std::string>& lines) {
    platform::Point size = screen.Size();
    platform::ScreenBuffer buffer(size.x, size.y);
    Put(buffer, 0, "keyprobe: Ctrl-Q twice ends, F12 runs a child program", 0x1E);
    std::string glyphs = "glyphs: ";
    for (int b = 1; b < 32; ++b)
        glyphs.push_back(static_cast<char>(b));
    glyphs += " \xC9\xCD\xBB\xDA\xC4\xBF\xB3\xB0\xB1\xB2\xDB \x84\x94\x81\xE1";
    if (size.y > 1) Put(buffer, 1, glyphs, 0x70);
    for (int y = 2; y < size.y; ++y) {
        std::size_t index =
            lines.size() - std::min<std::size_t>(lines.size(), size.y - 2) + (y - 2);
        Put(buffer, y, index < lines.size() ? lines[index] : "", 0x07);
    }
    for (int y = 0; y < size.y; ++y)
        screen.WriteRow(y, buffer.Row(y), size.x);
    screen.SetCursor({0, 0}, platform::CursorShape::Hidden);
    screen.Flush();
}

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGTERM, OnTerm);
    std::ofstream log;
    if (argc > 1) log.open(argv[1], std::ios::app);

    platform::NcursesScreen screen;
    platform::NcursesInput input(screen);
    std::deque<std::string> lines;
    auto note = [&](const std::string& line) {
        lines.push_back(line);
        if (lines.size() > 200) lines.pop_front();
        if (log.is_open()) log << line << '\n' << std::flush;
    };

    const platform::KeyCode quit = platform::CtrlLetterKey('Q');
    bool quitPending = false;
    Draw(screen, lines);
    while (!Stop) {
        platform::Event e;
        if (!input.Poll(e, 100)) continue;
        note(Describe(e));
        if (e.what == platform::evKeyDown) {
            if (e.keyDown.keyCode == quit && quitPending) break;
            quitPending = e.keyDown.keyCode == quit;
            if (e.keyDown.keyCode == platform::kbF12) {
                screen.Suspend();
                auto result = platform::RunChildProgram("/bin/sh", {"-c", "echo hi"});
                screen.Resume();
                note(result.started ? Format("child %04X", result.exitCode) : "child not started");
            }
        }
        Draw(screen, lines);
    }
    return 0;
}
