#include "ncurses_input.h"

#include "common/cp437.h"
#include "key_table.h"
#include "mouse_report.h"
#include "platform/core/commands.h"
#include "terminal_signals.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <curses.h>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// While a button is held, evMouseAuto repeats at this pace.
constexpr int AutoRepeatMs = 50;
constexpr auto DoubleClickTime = std::chrono::milliseconds(400);
// Bracketed paste: the terminal sends a pasted text between these.
constexpr const char* PasteStart = "\x1b[200~";
constexpr const char* PasteEnd = "\x1b[201~";
constexpr int PasteGapMs = 500;
// Codes we give to the sequences the terminal description lacks.
constexpr int FirstOwnKeyCode = 0x4000;
// ncurses numbers the keys of a description's extended names above KEY_MAX.
constexpr int LastKeyCode = KEY_MAX + 1024;

} // namespace

struct NcursesInput::Decoder {
    explicit Decoder(const NcursesScreen& screen);
    // One event from what the terminal sent, or false for input that makes none.
    bool Translate(int result, wint_t ch, Event& event);
    bool ReadSgrMouse(Event& event);
    bool ReadPaste(Event& event);
    bool CursesMouse(Event& event);
    bool TakeMouseReport(const MouseReport& report, Event& event);

    KeyTable keys_;
    bool metaBit_ = false;
    int sgrMouseCode_ = 0;
    int pasteStartCode_ = 0;
    int pasteEndCode_ = 0;
    std::string pasted_; // the text of the last paste, while its event is handled
    std::uint8_t buttonsHeld_ = 0;
    Point lastMouse_;
    Point lastDownWhere_;
    std::uint8_t lastDownButtons_ = 0;
    Clock::time_point lastDown_;
};

NcursesInput::NcursesInput(const NcursesScreen& screen)
    : decoder_(std::make_unique<Decoder>(screen)) {}

NcursesInput::~NcursesInput() = default;

NcursesInput::Decoder::Decoder(const NcursesScreen& screen) {
    metaBit_ = !screen.Utf8() && tigetflag("km") > 0;
    for (int code = KEY_MIN; code <= LastKeyCode; ++code) {
        if (char* sequence = keybound(code, 0)) {
            keys_.BindSequence(code, sequence);
            std::free(sequence);
        }
    }
    int own = FirstOwnKeyCode;
    for (const auto& [sequence, key] : XtermKeySequences()) {
        if (key_defined(sequence.c_str()) != 0) continue;
        define_key(sequence.c_str(), own);
        keys_.BindSequence(own++, sequence);
    }
    if (key_defined("\x1b[<") == 0) {
        sgrMouseCode_ = own++;
        define_key("\x1b[<", sgrMouseCode_);
    }
    pasteStartCode_ = own++;
    define_key(PasteStart, pasteStartCode_);
    pasteEndCode_ = own++;
    define_key(PasteEnd, pasteEndCode_);
}

void NcursesInput::OnEndingSignal(std::function<void(int signal)> handler) {
    endingHandler_ = std::move(handler);
    CatchTerminalSignals();
}

void NcursesInput::TakeEndingSignal() {
    if (!endingHandler_) return;
    if (int signal = CaughtEndingSignal()) endingHandler_(signal);
}

bool NcursesInput::Poll(Event& event, int timeoutMs) {
    Decoder& d = *decoder_;
    auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    for (;;) {
        TakeEndingSignal();
        // What ncurses holds already, or what the terminal sent.
        wtimeout(stdscr, 0);
        wint_t ch = 0;
        int result = wget_wch(stdscr, &ch);
        if (result != ERR) {
            if (d.Translate(result, ch, event)) return true;
            continue;
        }
        int wait = timeoutMs < 0 ? -1
                                 : static_cast<int>(std::max<long long>(
                                       0, std::chrono::duration_cast<std::chrono::milliseconds>(
                                              deadline - Clock::now())
                                              .count()));
        bool autoRepeat = d.buttonsHeld_ != 0 && (wait < 0 || wait > AutoRepeatMs);
        if (autoRepeat) wait = AutoRepeatMs;
        if (wait == 0) return false;
        // Nothing waits: sleep until input, a signal, or the end of the wait.
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {SignalWakeDescriptor(), POLLIN, 0}};
        int ready = poll(fds, fds[1].fd >= 0 ? 2 : 1, wait);
        if (ready == 0) {
            if (!autoRepeat) return false;
            event = Event::Mouse(evMouseAuto, d.lastMouse_, d.buttonsHeld_);
            return true;
        }
        if (ready < 0) continue; // a signal: a size change is read as a key next
        if (fds[1].revents) DrainSignalWakes();
        // The terminal went away: ended as by SIGHUP.
        // (What it sent before has been read: the read above found nothing.)
        if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) && endingHandler_)
            endingHandler_(SIGHUP);
    }
}

bool NcursesInput::Decoder::Translate(int result, wint_t ch, Event& event) {
    TerminalKey key{result == KEY_CODE_YES, static_cast<int>(ch), false};
    if (key.isKeyCode) {
        if (key.code == KEY_RESIZE) {
            event = Event{};
            event.what = evResize;
            return true;
        }
        if (key.code == KEY_MOUSE) return CursesMouse(event);
        if (sgrMouseCode_ != 0 && key.code == sgrMouseCode_) return ReadSgrMouse(event);
        if (key.code == pasteStartCode_) return ReadPaste(event);
    } else if (key.code == 0x1B) {
        // ESC with more behind it at once is Alt with that key.
        wtimeout(stdscr, 0);
        wint_t next = 0;
        int nextResult = wget_wch(stdscr, &next);
        if (nextResult == OK && next == 0x1B)
            unget_wch(static_cast<wchar_t>(next));
        else if (nextResult != ERR)
            key = {nextResult == KEY_CODE_YES, static_cast<int>(next), true};
    }
    KeyEvent translated = keys_.Translate(key, metaBit_);
    if (translated.keyCode == kbNoKey) {
        if (!key.isKeyCode && CannotBeHeld(static_cast<char32_t>(key.code))) beep();
        return false;
    }
    event = Event::Key(translated.keyCode, translated.shiftState);
    return true;
}

bool NcursesInput::Decoder::ReadSgrMouse(Event& event) {
    std::string body;
    wtimeout(stdscr, AutoRepeatMs);
    while (body.size() < 24) {
        int c = wgetch(stdscr);
        if (c == ERR) return false;
        body.push_back(static_cast<char>(c));
        if (c == 'M' || c == 'm') break;
    }
    auto report = ParseSgrMouse(body);
    return report && TakeMouseReport(*report, event);
}

bool NcursesInput::Decoder::ReadPaste(Event& event) {
    pasted_.clear();
    // A terminal that never sends the end: what came within a pause is the paste.
    wtimeout(stdscr, PasteGapMs);
    for (;;) {
        wint_t ch = 0;
        int result = wget_wch(stdscr, &ch);
        if (result == ERR) break;
        if (result == KEY_CODE_YES) {
            if (static_cast<int>(ch) == pasteEndCode_) break;
            continue; // a key sequence inside a paste carries no text
        }
        // Characters that code page 437 lacks have no byte to stand for them.
        if (unsigned char byte = common::Cp437FromCodePoint(static_cast<char32_t>(ch));
            byte != 0 || ch == 0)
            pasted_.push_back(static_cast<char>(byte));
    }
    if (pasted_.empty()) return false;
    event = Event::Command(cmPasteText, &pasted_);
    return true;
}

bool NcursesInput::Decoder::CursesMouse(Event& event) {
    MEVENT m;
    if (getmouse(&m) != OK) return false;
    struct Mapping {
        mmask_t mask;
        int code;
        bool release;
    };
    const Mapping mappings[] = {
        {BUTTON1_PRESSED, 0, false},        {BUTTON2_PRESSED, 1, false},
        {BUTTON3_PRESSED, 2, false},        {BUTTON1_RELEASED, 0, true},
        {BUTTON2_RELEASED, 1, true},        {BUTTON3_RELEASED, 2, true},
        {BUTTON4_PRESSED, 64, false},       {BUTTON5_PRESSED, 65, false},
        {REPORT_MOUSE_POSITION, 32, false},
    };
    int modifiers = ((m.bstate & BUTTON_SHIFT) ? 4 : 0) | ((m.bstate & BUTTON_ALT) ? 8 : 0) |
                    ((m.bstate & BUTTON_CTRL) ? 16 : 0);
    for (const auto& mapping : mappings)
        if (m.bstate & mapping.mask)
            return TakeMouseReport({mapping.code | modifiers, {m.x, m.y}, mapping.release}, event);
    return false;
}

bool NcursesInput::Decoder::TakeMouseReport(const MouseReport& report, Event& event) {
    if (!MouseReportEvent(report, buttonsHeld_, event)) return false;
    lastMouse_ = event.mouse.where;
    if (event.what == evMouseDown) {
        auto now = Clock::now();
        event.mouse.doubleClick = event.mouse.buttons == lastDownButtons_ &&
                                  event.mouse.where == lastDownWhere_ &&
                                  now - lastDown_ < DoubleClickTime;
        lastDown_ = now;
        lastDownWhere_ = event.mouse.where;
        lastDownButtons_ = event.mouse.buttons;
    }
    return true;
}

} // namespace platform
