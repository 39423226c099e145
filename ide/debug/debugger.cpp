#include "ide/debug/debugger.h"

#include "common/cp437.h"
#include "common/dos_text_file.h"
#include "common/hex_text.h"
#include "common/run_time_error.h"
#include "ide/assemble/assemble_active.h"
#include "ide/debug/debug_windows.h"
#include "ide/editor/active_source.h"
#include "ide/editor/editor_window.h"
#include "ide/shared/error_box.h"
#include "ide/shared/ide_commands.h"
#include "ide/shared/ide_shell.h"
#include "ide/shared/run_dialog.h"
#include "platform/core/commands.h"
#include "platform/dialogs/button.h"
#include "platform/dialogs/cluster.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/input_line.h"
#include "platform/dialogs/label.h"
#include "platform/dialogs/message_box.h"
#include "platform/editor/editor_shared.h"
#include "reasm/hex_loader.h"
#include "simhost/hex_number.h"
#include "simhost/loaded_program.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace ide {

using common::operator""_cp437;
using namespace platform;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::uint64_t ChunkCycles = 10'000; // between two looks at the clock

long long ModificationTime(const std::string& fileName) {
    std::error_code error;
    auto time = std::filesystem::last_write_time(fileName, error);
    return error ? -1 : static_cast<long long>(time.time_since_epoch().count());
}

// A one-line question; nullopt when cancelled.
std::optional<std::string> AskText(IdeShell& app, const char* title, const char* label,
                                   std::string initial, std::size_t maxLength) {
    auto dialog = std::make_unique<Dialog>(Rect(0, 0, 40, 8), title);
    dialog->options |= ofCentered;
    auto* input = dialog->Insert(std::make_unique<InputLine>(Rect(3, 3, 36, 4), maxLength));
    dialog->Insert(std::make_unique<Label>(Rect(2, 2, 36, 3), label, input));
    dialog->Insert(std::make_unique<Button>(Rect(8, 5, 18, 7), "O~K~", cmOK, bfDefault));
    dialog->Insert(std::make_unique<Button>(Rect(21, 5, 31, 7), "Cancel", cmCancel));
    input->Select();
    DataRecord data{std::move(initial)};
    if (RunDialog(app, std::move(dialog), &data) != cmOK) return std::nullopt;
    return std::get<std::string>(data.at(0));
}

// A byte in hex: "41", "41H", "0x41".
std::optional<std::uint8_t> ParseHexByte(const std::string& text) {
    std::optional<unsigned> value = simhost::ParseHexNumber(text);
    if (!value) value = simhost::ParseHexNumber(text + "H");
    if (!value || *value > 0xFF) return std::nullopt;
    return static_cast<std::uint8_t>(*value);
}

struct WindowPlace {
    std::uint16_t command;
    const char* title;
    Rect bounds; // on an 80 x 23 desktop
};
const WindowPlace WindowPlaces[] = {
    {cmIdeDebugRegisters, "Registers", Rect(27, 0, 80, 13)},
    {cmIdeDebugRam, "RAM", Rect(52, 8, 80, 23)},
    {cmIdeDebugPins, "Pins", Rect(0, 11, 28, 23)},
    {cmIdeDebugWatches, "Watches", Rect(27, 13, 80, 20)},
};

} // namespace

struct Debugger::WindowSlot {
    std::uint16_t Command = 0;
    DebugWindow* Window = nullptr;
};

Debugger::Debugger(IdeShell& app, const DebugSettings& settings) : app_(app), settings_(settings) {
    session_.Machine().SetClock(settings_.ClockHz);
}

Debugger::~Debugger() = default;

std::vector<EditorWindow*> Debugger::EditorWindows() const {
    std::vector<EditorWindow*> windows;
    for (View* view : app_.GetDesktop()->Children())
        if (auto* window = dynamic_cast<EditorWindow*>(view);
            window != nullptr && window->Editor() != platform::Clipboard)
            windows.push_back(window);
    return windows;
}

EditorWindow* Debugger::WindowOf(const std::string& fileName) const {
    for (EditorWindow* window : EditorWindows())
        if (window->Editor()->FileName() == fileName) return window;
    return nullptr;
}

EditorWindow* Debugger::SourceWindow() {
    if (auto* current = dynamic_cast<EditorWindow*>(app_.GetDesktop()->Current());
        current != nullptr && current->Editor() != platform::Clipboard)
        return current;
    // With a debug window in front: the loaded program's window, or the editor window
    // nearest the front.
    if (EditorWindow* loaded = mainSource_.empty() ? nullptr : WindowOf(mainSource_)) return loaded;
    std::vector<EditorWindow*> windows = EditorWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if ((*it)->IsVisible()) return *it;
    return nullptr;
}

bool Debugger::SourceChanged() const {
    for (const std::string& file : session_.Lines().FileNames()) {
        if (ModificationTime(file) != timesAtLoad_.at(file)) return true;
        EditorWindow* window = WindowOf(file);
        if (window == nullptr) continue;
        auto edits = editsAtLoad_.find(file);
        if (edits == editsAtLoad_.end() ? window->Editor()->modified
                                        : edits->second != window->Editor()->EditCount())
            return true;
    }
    return false;
}

bool Debugger::LoadActiveSource() {
    View* focused = app_.GetDesktop()->Current();
    EditorWindow* source = SourceWindow();
    if (source != nullptr && focused != source) source->Select();
    std::string name = ActiveSourceName(app_);
    if (focused != nullptr && focused != source) focused->Select();
    if (name.empty()) return false;
    AssemblyOutcome outcome;
    if (!AssembleForDebugging(app_, name, outcome)) return false;
    reasm::ProgramMemory memory;
    common::DosTextReader hexFile;
    try {
        if (!common::OpenForRead(hexFile, outcome.ObjectName)) {
            ShowReadError(outcome.ObjectName);
            return false;
        }
        reasm::LoadDeviceHexFile(hexFile, memory);
    } catch (const reasm::HexError& error) {
        ShowCentredError({outcome.ObjectName, error.Message});
        return false;
    } catch (const common::IoFailure&) {
        ShowReadError(outcome.ObjectName);
        return false;
    }
    LineTable lines(outcome.Lines);
    mainSource_ = platform::EditorFileName(name);
    editsAtLoad_.clear();
    timesAtLoad_.clear();
    for (const std::string& file : lines.FileNames()) {
        timesAtLoad_[file] = ModificationTime(file);
        if (EditorWindow* window = WindowOf(file))
            editsAtLoad_[file] = window->Editor()->EditCount();
    }
    simhost::LoadedProgram loaded = simhost::ProgramOfImage(memory);
    session_.Load(loaded.Program, loaded.Config, std::move(lines));
    session_.Machine().SetClock(settings_.ClockHz);
    return true;
}

bool Debugger::EnsureLoaded() {
    if (session_.IsLoaded()) {
        if (!SourceChanged()) return true;
        if (MessageBox("Das Programm wurde geändert. Neu assemblieren und laden?"_cp437,
                       mfInformation | mfYesButton | mfNoButton) != cmYes)
            return true;
    }
    if (!LoadActiveSource()) return false;
    ShowExecutionPoint();
    RefreshWindows();
    return true;
}

void Debugger::CollectBreakpoints() {
    std::vector<std::uint16_t> addresses;
    for (EditorWindow* window : EditorWindows()) {
        const std::string& file = window->Editor()->FileName();
        for (int line : window->Editor()->BreakpointLines()) {
            // A breakpoint on a line without code stops at the next line that has some.
            for (int next = line; next < line + 64; ++next)
                if (auto address = session_.Lines().AddressOf({file, next})) {
                    addresses.push_back(*address);
                    break;
                }
        }
    }
    session_.SetBreakpoints(addresses);
}

void Debugger::ShowExecutionPoint() {
    std::optional<SourceLine> line;
    if (session_.IsLoaded()) line = session_.Lines().LineOf(session_.Machine().PC());
    EditorWindow* shown = nullptr;
    if (line) {
        bool editorFocused = dynamic_cast<EditorWindow*>(app_.GetDesktop()->Current()) != nullptr;
        shown = WindowOf(line->FileName);
        if (shown == nullptr) shown = NewEditorWindow(app_, line->FileName, true);
        if (shown != nullptr) {
            shown->Editor()->SetExecutionLine(line->Line);
            if (editorFocused && app_.GetDesktop()->Current() != shown) shown->Select();
        }
    }
    for (EditorWindow* window : EditorWindows())
        if (window != shown && window->Editor()->ExecutionLine() >= 0)
            window->Editor()->SetExecutionLine(-1);
    KeepWindowsInFront();
}

void Debugger::KeepWindowsInFront() {
    // In their own order, the focused one on top.
    View* current = app_.GetDesktop()->Current();
    for (View* view : app_.GetDesktop()->Children())
        if (view != current && dynamic_cast<DebugWindow*>(view) != nullptr) view->MakeFirst();
    if (dynamic_cast<DebugWindow*>(current) != nullptr) current->MakeFirst();
}

void Debugger::RefreshWindows() {
    for (const auto& slot : windows_)
        if (slot->Window != nullptr) slot->Window->Rows().Refresh();
    lastRefresh_ = Clock::now();
}

void Debugger::Stopped(DebugStop stop) {
    ShowExecutionPoint();
    RefreshWindows();
    if (stop == DebugStop::Asleep)
        MessageBox("SLEEP: nichts kann den Prozessor wecken."_cp437, mfInformation | mfOKButton);
}

void Debugger::StartRun(std::optional<std::uint16_t> target) {
    CollectBreakpoints();
    session_.StartRun(target);
    NoteRunStart();
}

void Debugger::NoteRunStart() {
    runStarted_ = Clock::now();
    runStartCycles_ = session_.Machine().Cycles();
    lastRefresh_ = runStarted_;
}

std::chrono::milliseconds Debugger::NextSliceDelay() const {
    if (!settings_.RealTime) return std::chrono::milliseconds(0);
    return std::chrono::milliseconds(5);
}

bool Debugger::Idle() {
    if (!session_.IsRunning()) return false;
    sim::Machine& machine = session_.Machine();
    // In real time the run keeps to the clock; otherwise it runs for a slice of host time.
    // Either way a slice ends after its cycles.
    std::uint64_t due =
        machine.Cycles() + std::min(pacing_.SliceCycles, UINT64_MAX - machine.Cycles());
    if (settings_.RealTime) {
        double seconds = std::chrono::duration<double>(Clock::now() - runStarted_).count();
        due = std::min(due, runStartCycles_ +
                                static_cast<std::uint64_t>(seconds * machine.Clock() / 4.0));
    }
    auto start = Clock::now();
    std::optional<DebugStop> stop;
    while (!stop && machine.Cycles() < due && Clock::now() - start < pacing_.SliceTime)
        stop = session_.RunSlice(std::min(ChunkCycles, due - machine.Cycles()));
    if (stop) {
        Stopped(*stop);
    } else if (Clock::now() - lastRefresh_ >= pacing_.RefreshTime) {
        RefreshWindows();
    }
    return true;
}

bool Debugger::HandleKey(const Event& event) {
    if (!session_.IsRunning() || event.what != evKeyDown || event.keyDown.keyCode != kbEsc)
        return false;
    session_.StopRun();
    Stopped(DebugStop::Stepped);
    return true;
}

void Debugger::RunToCursor() {
    EditorWindow* window = SourceWindow();
    if (window == nullptr) return;
    std::string file = window->Editor()->FileName();
    auto line = static_cast<int>(window->Editor()->CursorLine());
    if (!EnsureLoaded()) return;
    for (int next = line; next < line + 64; ++next)
        if (auto address = session_.Lines().AddressOf({file, next})) {
            StartRun(*address);
            return;
        }
    MessageBox("Diese Zeile erzeugt keinen Code."_cp437, mfError | mfOKButton);
}

void Debugger::ToggleBreakpoint() {
    EditorWindow* window = SourceWindow();
    if (window == nullptr) return;
    window->Editor()->ToggleBreakpoint(static_cast<int>(window->Editor()->CursorLine()));
    if (session_.IsLoaded()) CollectBreakpoints();
}

void Debugger::StopDebugging() {
    session_.Unload();
    for (const auto& slot : windows_)
        if (slot->Window != nullptr) slot->Window->Close();
    for (EditorWindow* window : EditorWindows())
        window->Editor()->SetExecutionLine(-1);
    mainSource_.clear();
}

void Debugger::EditOptions() {
    auto dialog = std::make_unique<Dialog>(Rect(0, 0, 40, 10), "Debug options");
    dialog->options |= ofCentered;
    auto* clock = dialog->Insert(std::make_unique<InputLine>(Rect(3, 3, 25, 4), 16));
    dialog->Insert(std::make_unique<Label>(Rect(2, 2, 25, 3), "~C~lock (Hz)", clock));
    dialog->Insert(
        std::make_unique<CheckBoxes>(Rect(3, 5, 25, 6), std::vector<std::string>{"~R~eal time"}));
    dialog->Insert(std::make_unique<Button>(Rect(8, 7, 18, 9), "O~K~", cmOK, bfDefault));
    dialog->Insert(std::make_unique<Button>(Rect(21, 7, 31, 9), "Cancel", cmCancel));
    clock->Select();
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", settings_.ClockHz);
    DataRecord data{std::string(text), static_cast<std::uint16_t>(settings_.RealTime ? 1 : 0)};
    if (RunDialog(app_, std::move(dialog), &data) != cmOK) return;
    double hertz = ParseClockHertz(std::get<std::string>(data.at(0)));
    if (hertz <= 0) {
        MessageBox("Ungültige Taktfrequenz."_cp437, mfError | mfOKButton);
        return;
    }
    settings_.ClockHz = hertz;
    settings_.RealTime = (std::get<std::uint16_t>(data.at(1)) & 1) != 0;
    session_.Machine().SetClock(hertz);
    StoreDebugSettings(settings_);
    RefreshWindows();
}

void Debugger::EditRam(int row) {
    auto address = static_cast<std::uint8_t>(sim::RamStart + row);
    std::string current = common::Hex2(session_.Machine().Peek(address));
    auto text = AskText(app_, "RAM", ("~W~ert von " + common::Hex2(address) + "H (hex)").c_str(),
                        current, 4);
    if (!text) return;
    auto value = ParseHexByte(*text);
    if (!value) {
        MessageBox("Ungültiger Hexadezimalwert."_cp437, mfError | mfOKButton);
        return;
    }
    session_.Machine().Poke(address, *value);
    RefreshWindows();
}

void Debugger::PinAction(int row, bool toggle) {
    auto pin = static_cast<sim::Pin>(row);
    sim::Machine& machine = session_.Machine();
    sim::PinState state = machine.PinAt(pin);
    if (toggle) {
        if (state.output) return; // the port drives it
        machine.DrivePin(pin, !state.level);
    } else {
        if (row > 3) return; // AN0 to AN3 are RA0 to RA3
        char current[16];
        std::snprintf(current, sizeof current, "%.2f", state.volts);
        auto text = AskText(
            app_, "Pins", ("~S~pannung an AN" + std::to_string(row) + " (V)").c_str(), current, 8);
        if (!text) return;
        char* end = nullptr;
        double volts = std::strtod(text->c_str(), &end);
        if (end == text->c_str() || volts < 0 || volts > machine.SupplyVoltage()) {
            MessageBox("Ungültige Spannung."_cp437, mfError | mfOKButton);
            return;
        }
        machine.DrivePinVoltage(pin, volts);
    }
    RefreshWindows();
}

void Debugger::WatchAction(int row, bool insert) {
    if (insert) {
        auto text = AskText(app_, "Watches", "~N~ame oder Adresse", "", 32);
        if (!text || text->empty()) return;
        auto address = WatchAddress(*text);
        if (!address) {
            MessageBox(("Unbekannt: " + *text).c_str(), mfError | mfOKButton);
            return;
        }
        watches_.push_back({*text, *address});
    } else if (row >= 0 && row < static_cast<int>(watches_.size())) {
        watches_.erase(watches_.begin() + row);
    }
    RefreshWindows();
}

void Debugger::OpenWindow(std::uint16_t command) {
    auto slot = std::find_if(windows_.begin(), windows_.end(),
                             [command](const auto& s) { return s->Command == command; });
    if (slot != windows_.end() && (*slot)->Window != nullptr) {
        (*slot)->Window->Select();
        return;
    }
    const WindowPlace& place =
        *std::find_if(std::begin(WindowPlaces), std::end(WindowPlaces),
                      [command](const auto& p) { return p.command == command; });
    DebugRowsView::RowSource source;
    switch (command) {
    case cmIdeDebugRegisters:
        source = [this] { return RegisterRows(session_); };
        break;
    case cmIdeDebugRam:
        source = [this] { return RamRows(session_); };
        break;
    case cmIdeDebugPins:
        source = [this] { return PinRows(session_); };
        break;
    default:
        source = [this] { return WatchRows(session_, watches_); };
        break;
    }
    Rect bounds = place.bounds;
    Rect desktop = app_.GetDesktop()->Extent();
    bounds.b.x = std::min(bounds.b.x, desktop.b.x);
    bounds.b.y = std::min(bounds.b.y, desktop.b.y);
    bounds.a.x = std::max(0, std::min(bounds.a.x, bounds.b.x - 20));
    bounds.a.y = std::max(0, std::min(bounds.a.y, bounds.b.y - 6));
    auto window = app_.ValidView(std::make_unique<DebugWindow>(bounds, place.title, source));
    if (!window) return;
    auto* debugWindow = static_cast<DebugWindow*>(window.get());
    auto shared = std::make_shared<WindowSlot>(WindowSlot{command, debugWindow});
    std::weak_ptr<WindowSlot> weak = shared;
    debugWindow->SetDestroyedHandler([weak] {
        if (auto alive = weak.lock()) alive->Window = nullptr;
    });
    switch (command) {
    case cmIdeDebugRam:
        debugWindow->Rows().SetActionHandler([this](int row, RowAction action) {
            if (action == RowAction::Choose) EditRam(row);
        });
        break;
    case cmIdeDebugPins:
        debugWindow->Rows().SetActionHandler([this](int row, RowAction action) {
            if (action == RowAction::Toggle || action == RowAction::Choose)
                PinAction(row, action == RowAction::Toggle);
        });
        break;
    case cmIdeDebugWatches:
        debugWindow->Rows().SetActionHandler([this](int row, RowAction action) {
            if (action == RowAction::Insert || action == RowAction::Choose)
                WatchAction(row, true);
            else if (action == RowAction::Delete)
                WatchAction(row, false);
        });
        break;
    default:
        break;
    }
    if (slot != windows_.end())
        *slot = shared;
    else
        windows_.push_back(shared);
    app_.GetDesktop()->Insert(std::move(window));
}

bool Debugger::IsDebugCommand(std::uint16_t command) {
    return command >= FirstDebugCommand && command <= LastDebugCommand;
}

bool Debugger::HandleCommand(std::uint16_t command) {
    switch (command) {
    case cmIdeDebugRun:
        if (session_.IsRunning() || !EnsureLoaded()) break;
        StartRun(std::nullopt);
        break;
    case cmIdeDebugStepOver:
    case cmIdeDebugStepInto: {
        if (session_.IsRunning()) session_.StopRun();
        if (!EnsureLoaded()) break;
        CollectBreakpoints();
        if (command == cmIdeDebugStepInto) {
            Stopped(session_.StepInto());
        } else if (auto stop = session_.StepOver()) {
            Stopped(*stop);
        } else {
            NoteRunStart(); // a CALL: it runs until it returns
        }
        break;
    }
    case cmIdeDebugRunToCursor:
        if (session_.IsRunning()) session_.StopRun();
        RunToCursor();
        break;
    case cmIdeDebugToggleBreakpoint:
        ToggleBreakpoint();
        break;
    case cmIdeDebugReset:
        if (!session_.IsLoaded()) {
            EnsureLoaded();
            break;
        }
        session_.Reset();
        Stopped(DebugStop::Stepped);
        break;
    case cmIdeDebugRegisters:
    case cmIdeDebugRam:
    case cmIdeDebugPins:
    case cmIdeDebugWatches:
        OpenWindow(command);
        break;
    case cmIdeDebugOptions:
        EditOptions();
        break;
    case cmIdeDebugStop:
        StopDebugging();
        break;
    default:
        return false;
    }
    return true;
}

} // namespace ide
