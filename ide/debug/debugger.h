// The debugger of the IDE: the Debug menu's commands on the active source, the run in
// slices from the idle work, the execution point and the breakpoints in the editor
// windows, and the Registers, RAM, Pins and Watches windows.
#pragma once

#include "ide/debug/debug_rows.h"
#include "ide/debug/debug_session.h"
#include "ide/debug/debug_settings.h"
#include "ide/debug/run_pacing.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
struct Event;
}

namespace ide {

class IdeShell;
class EditorWindow;
class DebugWindow;

class Debugger {
public:
    // settings: as ZORBIN.CFG held them when the IDE started.
    Debugger(IdeShell& app, const DebugSettings& settings);
    ~Debugger();
    Debugger(const Debugger&) = delete;
    Debugger& operator=(const Debugger&) = delete;

    // Whether the command is one of the Debug menu's.
    static bool IsDebugCommand(std::uint16_t command);
    // A command of the Debug menu; false for any other.
    bool HandleCommand(std::uint16_t command);
    // Esc ends a run; true when it took the event.
    bool HandleKey(const platform::Event& event);
    // One slice of a run in progress; false when no run goes on.
    bool Idle();
    bool IsRunning() const { return session_.IsRunning(); }
    // While running: how long the loop may wait for input before the next slice.
    std::chrono::milliseconds NextSliceDelay() const;
    void SetPacing(const RunPacing& pacing) { pacing_ = pacing; }

    const DebugSession& Session() const { return session_; }
    DebugSession& Session() { return session_; }
    const DebugSettings& Settings() const { return settings_; }

private:
    struct WindowSlot;

    bool EnsureLoaded();
    bool SourceChanged() const;
    bool LoadActiveSource();
    void CollectBreakpoints();
    void Stopped(DebugStop stop);
    void ShowExecutionPoint();
    void RefreshWindows();
    // The debug windows stay in front of the editor windows they would hide.
    void KeepWindowsInFront();
    void StartRun(std::optional<std::uint16_t> target);
    void NoteRunStart();
    void RunToCursor();
    void ToggleBreakpoint();
    void StopDebugging();
    void EditOptions();
    void OpenWindow(std::uint16_t command);
    void EditRam(int row);
    void PinAction(int row, bool toggle);
    void WatchAction(int row, bool insert);
    // The editor window the commands work on: the focused one, else the loaded program's,
    // else the one nearest the front.
    EditorWindow* SourceWindow();
    // The editor window of the file, nullptr when none is open.
    EditorWindow* WindowOf(const std::string& fileName) const;
    std::vector<EditorWindow*> EditorWindows() const;

    IdeShell& app_;
    DebugSession session_;
    DebugSettings settings_;
    RunPacing pacing_;
    std::string mainSource_;                       // the source loaded, as its window names it
    std::map<std::string, unsigned> editsAtLoad_;  // editor windows' edit counts at the load
    std::map<std::string, long long> timesAtLoad_; // the program files' modification times
    std::vector<Watch> watches_;
    std::vector<std::shared_ptr<WindowSlot>> windows_;
    std::chrono::steady_clock::time_point runStarted_;
    std::uint64_t runStartCycles_ = 0;
    std::chrono::steady_clock::time_point lastRefresh_;
};

} // namespace ide
