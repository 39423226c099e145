// zorbin on the in-memory screen: arbitrary key, mouse, command, idle and resize events, with
// editor windows on real files (one of them with contents from the data) and a calculator open. The
// process is confined so that it writes only in its temporary directory and starts no program.
#include "asmcore/assembler.h"
#include "ide/app/ide_application.h"
#include "ide/config/ide_settings.h"
#include "ide/debug/run_pacing.h"
#include "ide/editor/editor_window.h"
#include "ide/shared/ide_commands.h"
#include "platform/core/commands.h"
#include "platform/screen/memory_screen.h"
#include "tests/fuzz/sandbox.h"
#include "tests/fuzz/temp_directory.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

using namespace platform;

namespace {

constexpr std::array<KeyCode, 55> Keys = {
    kbEsc,     kbEnter,    kbTab,     kbShiftTab, kbBack,      kbSpace,    kbUp,      kbDown,
    kbLeft,    kbRight,    kbHome,    kbEnd,      kbPgUp,      kbPgDn,     kbIns,     kbDel,
    kbF1,      kbF2,       kbF3,      kbF5,       kbF6,        kbF7,       kbF9,      kbF10,
    kbAltF3,   kbAltF7,    kbAltF8,   kbShiftF6,  kbShiftF7,   kbCtrlF5,   kbAltC,    kbAltP,
    kbAltX,    kbAltF,     kbAltE,    kbAltS,     kbAltA,      kbAltO,     kbAltW,    kbShiftDel,
    kbCtrlIns, kbShiftIns, kbCtrlDel, kbCtrlLeft, kbCtrlRight, kbCtrlHome, kbCtrlEnd, kbAltSpace,
    kbF8,      kbShiftF8,  kbF4,      kbCtrlF8,   kbCtrlF9,    kbCtrlF2,   kbAltD};

// The commands of the menus and the status line, and those of dialogs.
// clang-format off
constexpr std::array<std::uint16_t, 48> Commands = {
    cmClose, cmZoom, cmResize, cmNext, cmPrev, cmOK, cmCancel, cmYes, cmNo, cmDefault,
    cmCut, cmCopy, cmPaste, cmUndo, cmClear, cmTile, cmCascade, cmSave, cmSaveAs, cmFind,
    cmReplace, cmSearchAgain, cmMenu,
    ide::cmIdeOpen, ide::cmIdeNew, ide::cmIdeChangeDir, ide::cmIdeShell, ide::cmIdeCalculator,
    ide::cmIdeClipboard, ide::cmIdeAssemble, ide::cmIdeRunProgrammer, ide::cmIdeOptions,
    ide::cmIdeKeyHelp, ide::cmIdeVideoHigh, ide::cmIdeVideoSpecial, ide::cmIdePrintList,
    ide::cmIdeDebugRun, ide::cmIdeDebugStepOver, ide::cmIdeDebugStepInto,
    ide::cmIdeDebugRunToCursor, ide::cmIdeDebugToggleBreakpoint, ide::cmIdeDebugReset,
    ide::cmIdeDebugRegisters, ide::cmIdeDebugRam, ide::cmIdeDebugPins, ide::cmIdeDebugWatches,
    ide::cmIdeDebugStop, ide::cmIdeDebugOptions};
// clang-format on

constexpr std::uint16_t MouseKinds[] = {evMouseDown, evMouseUp, evMouseMove, evMouseAuto,
                                        evMouseWheel};

constexpr std::string_view Source = "        INCLUDE DEFS.INC\r\n"
                                    "COUNT:  EQU 0CH\r\n"
                                    "        ORG 0\r\n"
                                    "START:  MOVLW 10\r\n"
                                    "        MOVWF COUNT\r\n"
                                    "LOOP:   DECFSZ COUNT,F\r\n"
                                    "        GOTO LOOP\r\n"
                                    "        GOTO START\r\n"
                                    "        END\r\n";
constexpr std::string_view Include = "PORTB:  EQU 6\r\nSTATUS: EQU 3\r\n";
constexpr std::string_view Broken = "        MOVLW\r\n        GOTO NOWHERE\r\n";

// The fuzzer's events, then endings that close boxes and quit; a program that still runs
// after many of them does not end on quit.
class FuzzInput : public InputSource {
public:
    FuzzInput(MemoryScreen& screen, std::deque<Event> script)
        : screen_(screen), script_(std::move(script)) {}

    void SetResizes(std::deque<Point> sizes) { sizes_ = std::move(sizes); }

    // An evNothing of the script is a pause: a look finds nothing waiting, and the wait
    // that follows (after the idle work and a frame) takes it. Idle work that asks to run
    // again (a debugger's run) never waits: its second look takes the pause.
    bool Poll(Event& event, int timeoutMs) override {
        if (!script_.empty()) {
            if (script_.front().what == evNothing && timeoutMs == 0) {
                if (++pauseLooks_ < 2) return false;
                script_.pop_front();
                pauseLooks_ = 0;
                return false;
            }
            pauseLooks_ = 0;
            event = script_.front();
            script_.pop_front();
            if (event.what == evResize) {
                screen_.SetSize(sizes_.front());
                sizes_.pop_front();
            }
            return event.what != evNothing;
        }
        static const Event Endings[] = {Event::Command(cmQuit), Event::Key(0x316E),
                                        Event::Key(kbEsc)};
        if (++endings_ > 3000) {
            std::fprintf(stderr, "zorbin does not end on quit\n");
            __builtin_trap();
        }
        event = Endings[endings_ % 3];
        return true;
    }

private:
    MemoryScreen& screen_;
    std::deque<Event> script_;
    std::deque<Point> sizes_;
    std::size_t endings_ = 0;
    int pauseLooks_ = 0;
};

class Data {
public:
    Data(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool AtEnd() const { return position_ >= size_; }
    std::uint8_t Byte() { return position_ < size_ ? data_[position_++] : 0; }
    std::uint16_t Word() {
        std::uint16_t low = Byte();
        return static_cast<std::uint16_t>(low | Byte() << 8);
    }
    std::string_view Bytes(std::size_t count) {
        count = std::min(count, size_ - position_);
        position_ += count;
        return {reinterpret_cast<const char*>(data_) + position_ - count, count};
    }
    // A screen size of 1 to 160 columns and 1 to 70 rows.
    Point Size() {
        int x = 1 + Byte() % 160;
        return {x, 1 + Byte() % 70};
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

void WriteFile(const char* name, std::string_view bytes) {
    int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        close(fd) != 0)
        std::abort();
}

// A debugger's run does this many cycles at each pause, whatever the host's speed, and
// shows them in its windows at once: an input runs the same way each time.
const ide::RunPacing FuzzPacing{std::chrono::hours(1), 10'000, std::chrono::milliseconds(0)};

// libFuzzer's option for this target, in front of the command line's (which win). An input
// runs much of the IDE, so it has many features: the power schedule counts as rare only the
// 100 rarest features and those seen once (not up to 255 times), which keeps its bookkeeping
// of them (a search of the rare ones for each feature of each run) from costing more than
// the input itself.
void PutDefaultOptions(int* argc, char*** argv) {
    static std::string rareFeatures = "-entropic_feature_frequency_threshold=1";
    static std::vector<char*> arguments;
    arguments.assign(*argv, *argv + *argc);
    arguments.insert(arguments.begin() + 1, rareFeatures.data());
    arguments.push_back(nullptr);
    *argc = static_cast<int>(arguments.size() - 1);
    *argv = arguments.data();
}

// ZORBIN.CFG as the IDE's first start leaves it, made by the IDE in the empty directory.
const std::string& FirstStartConfig() {
    static const std::string config = [] {
        fuzz::InTempDirectory inTemp;
        ide::IdeSettings settings;
        ide::LoadIdeSettings(settings);
        std::ifstream file("ZORBIN.CFG", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }();
    return config;
}

bool Confined = false;

} // namespace

// The address sanitizer's defaults for this target, in front of ASAN_OPTIONS (which wins).
// An input allocates thousands of blocks, each with the stack that made it: 10 frames of
// it (not 30) still show where a block came from, at a third of the cost of recording it.
// A crash reruns the same way, with ASAN_OPTIONS=malloc_context_size=30 for the rest.
extern "C" const char* __asan_default_options() {
    return "malloc_context_size=10";
}

// Confines the process before libFuzzer starts its threads (a confinement holds for the
// threads that exist then and their children); libFuzzer's corpus and artifact directories
// stay writable besides the temporary one. A process that only starts the fuzzing ones
// (-jobs, -workers, -fork, -merge) runs no input and stays as it is.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    std::vector<std::string> writable{fuzz::InTempDirectory::Directory()};
    std::string artifacts = ".";
    bool parent = false;
    for (int i = 1; i < *argc; ++i) {
        std::string argument = (*argv)[i];
        if (argument.starts_with("-artifact_prefix=")) {
            std::string prefix = argument.substr(17);
            std::size_t slash = prefix.rfind('/');
            artifacts = slash == std::string::npos ? "." : prefix.substr(0, slash + 1);
        } else if (argument.starts_with("-exact_artifact_path=")) {
            std::filesystem::path path = argument.substr(21);
            artifacts = path.has_parent_path() ? path.parent_path().string() : ".";
        } else if (argument.starts_with("-jobs=") || argument.starts_with("-workers=") ||
                   argument.starts_with("-fork=") || argument.starts_with("-merge=")) {
            parent = true;
        } else if (!argument.starts_with("-") && std::filesystem::is_directory(argument)) {
            writable.push_back(argument);
        }
    }
    writable.push_back(artifacts);
    PutDefaultOptions(argc, argv);
    // No real shell and no programmer exist.
    setenv("COMSPEC", "/nonexistent/command.com", 1);
    setenv("SHELL", "/nonexistent/sh", 1);
    if (parent) return 0;
    fuzz::InTempDirectory::LeaveRemovalToChild();
    Confined = fuzz::ConfineWrites(writable);
    if (!Confined) {
        std::fprintf(stderr, "fuzz_zorbin: skipped: no Landlock sandbox in this kernel\n");
        std::exit(0);
    }
    FirstStartConfig();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!Confined) {
        std::fprintf(stderr, "fuzz_zorbin: inputs run only in a confined process\n");
        std::abort();
    }

    fuzz::InTempDirectory inTemp;
    WriteFile("MAIN.PIC", Source);
    WriteFile("DEFS.INC", Include);
    WriteFile("BROKEN.PIC", Broken);

    // Which windows open, the screen size, the length and bytes of DATA.PIC, then the events.
    Data input(data, size);
    std::uint8_t opening = input.Byte();
    // A later start finds the file a first start left; a first start writes its keys. A
    // debugger's run in real time keeps to the host's clock; the other kind runs its slice
    // of cycles at every pause.
    std::string config = (opening & 64) ? "" : FirstStartConfig();
    if (opening & 32) config += "[simechtzeit]1\r\n";
    if (!config.empty()) WriteFile("ZORBIN.CFG", config);
    MemoryScreen screen(input.Size());
    WriteFile("DATA.PIC", input.Bytes(input.Word() % 1024));
    std::deque<Event> script;
    std::deque<Point> sizes;
    // Each loop turn draws every window: hundreds of them make an input slow, not wrong, so
    // the events that open windows are limited.
    int openings = 0;
    auto opens = [](const Event& event) {
        if (event.what == evKeyDown)
            return event.keyDown.keyCode == kbAltC || event.keyDown.keyCode == kbF3;
        return event.what == evCommand &&
               (event.message.command == ide::cmIdeNew || event.message.command == ide::cmIdeOpen ||
                event.message.command == ide::cmIdeCalculator);
    };
    while (!input.AtEnd() && script.size() < 1024) {
        std::uint8_t op = input.Byte();
        switch (op % 10) {
        case 0:
        case 1:
        case 2: // a key of the table, with the shift state
            script.push_back(Event::Key(Keys[input.Byte() % Keys.size()], input.Byte() & 0x0F));
            break;
        case 3:
        case 4: // any key code
            script.push_back(Event::Key(input.Word()));
            break;
        case 5: { // a mouse event, or a click (down and up) at a point of the screen
            std::uint8_t kind = input.Byte();
            Point where{input.Byte() % screen.Size().x, input.Byte() % screen.Size().y};
            std::uint8_t buttons = input.Byte();
            if (kind % 6 == 5) {
                script.push_back(Event::Mouse(evMouseDown, where, mbLeftButton));
                script.back().mouse.doubleClick = buttons & 0x80;
                script.push_back(Event::Mouse(evMouseUp, where, 0));
                break;
            }
            Event event = Event::Mouse(MouseKinds[kind % 6], where, buttons & 0x07);
            event.mouse.doubleClick = buttons & 0x80;
            event.mouse.wheel = (buttons & 0x40) ? mwUp : (buttons & 0x20) ? mwDown : mwNone;
            event.mouse.shiftState = (buttons >> 3) & 0x03;
            script.push_back(event);
            break;
        }
        case 6:
        case 7: // a command as a menu would issue it
            script.push_back(Event::Command(Commands[input.Byte() % Commands.size()]));
            break;
        case 8: { // the terminal changes its size
            sizes.push_back(input.Size());
            Event event;
            event.what = evResize;
            script.push_back(event);
            break;
        }
        case 9: // a pause: the idle operation runs and a frame is drawn
            script.push_back(Event{});
            break;
        }
        if (!script.empty() && opens(script.back()) && ++openings > 24) script.pop_back();
    }

    asmcore::InitCore();
    ide::Settings() = ide::IdeSettings{};
    FuzzInput events(screen, std::move(script));
    events.SetResizes(std::move(sizes));
    {
        ide::IdeApplication app(screen, events);
        app.SetDebugPacing(FuzzPacing);
        if (opening & 1) ide::NewEditorWindow(app, "MAIN.PIC", true);
        if (opening & 2) ide::NewEditorWindow(app, "BROKEN.PIC", true);
        if (opening & 4) ide::NewEditorWindow(app, "", true);
        if (opening & 16) ide::NewEditorWindow(app, "DATA.PIC", true);
        if (opening & 8) app.PutEvent(Event::Command(ide::cmIdeCalculator));
        app.Run();
    }
    asmcore::ClearSymbols();
    return 0;
}
