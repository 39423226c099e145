// The debugger on blink.pic: stepping, breakpoints, run to cursor, the windows, a changed source.
#include "ide/debug/debugger.h"
#include "ide/shared/ide_commands.h"
#include "tests/ide/app/shell_fixture.h"

#include <filesystem>

namespace {

using namespace platform;
using common::operator""_cp437;

namespace fs = std::filesystem;

// Lines of blink.pic, counted from 0 as the editor does.
constexpr int MovwfTrisbLine = 11;
constexpr int IncfBlinksLine = 16;
constexpr int CallDelayLine = 17;
constexpr std::uint8_t Blinks = 0x0E;

class DebuggerTest : public shell_test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        for (const char* name : {"blink.pic", "p16c71.inc"})
            fs::copy_file(fs::path(PIC_SOURCE_DIR) / "examples" / name, work_ / name);
    }

    ide::Debugger& Debugger() { return app_->GetDebugger(); }
    const sim::Machine& Machine() { return Debugger().Session().Machine(); }
    ide::IdeEditor& Editor() { return *Windows()[0]->Editor(); }

    void Open() {
        input_.AddProbe(
            [this] { ASSERT_NE(ide::NewEditorWindow(*app_, "blink.pic", true), nullptr); });
    }
    void Command(std::uint16_t command) { input_.Add(Event::Command(command)); }
    void CursorTo(int line) {
        input_.AddProbe([this, line] {
            Editor().MoveCursor(Editor().Buffer().PosOfLine(static_cast<std::size_t>(line)), false);
        });
    }
    // A run goes on from the idle work; here it is driven to its end at once.
    void FinishRun() {
        input_.AddProbe([this] {
            for (int slices = 0; Debugger().IsRunning() && slices < 100000; ++slices)
                Debugger().Idle();
            EXPECT_FALSE(Debugger().IsRunning());
        });
        input_.AddIdle(); // a turn of the loop, which draws the screen
    }
};

TEST_F(DebuggerTest, StepsMoveTheExecutionLineAndTheRegistersShowTheValues) {
    Open();
    Command(ide::cmIdeDebugRegisters);
    for (int i = 0; i < 3; ++i)
        Command(ide::cmIdeDebugStepOver);
    input_.AddProbe([this] {
        EXPECT_EQ(Machine().PC(), 3);
        EXPECT_EQ(Machine().W(), 0xFE);
        EXPECT_EQ(Machine().Peek(0x03) & 0x20, 0x20); // RP0, set by BSF STATUS,RP0
        EXPECT_EQ(Editor().ExecutionLine(), MovwfTrisbLine);
        EXPECT_TRUE(Shows("W      FE")) << Row(1);
        EXPECT_TRUE(Shows("PC 0003"));
        EXPECT_TRUE(Shows("Cycles 3"));
    });
    Command(ide::cmIdeDebugStepInto);
    input_.AddProbe([this] { EXPECT_EQ(Editor().ExecutionLine(), MovwfTrisbLine + 1); });
    Command(ide::cmIdeDebugStop);
    input_.AddProbe([this] {
        EXPECT_EQ(Editor().ExecutionLine(), -1);
        EXPECT_FALSE(Shows("Cycles"));
    });
    Run();
}

TEST_F(DebuggerTest, ABreakpointStopsEachRunAndTheRamWindowShowsTheCount) {
    Open();
    CursorTo(IncfBlinksLine);
    Command(ide::cmIdeDebugToggleBreakpoint);
    Command(ide::cmIdeDebugRam);
    Command(ide::cmIdeDebugRun);
    FinishRun();
    input_.AddProbe([this] {
        EXPECT_EQ(Machine().PC(), 8);
        EXPECT_EQ(Editor().ExecutionLine(), IncfBlinksLine);
        EXPECT_EQ(Editor().BreakpointLines(), std::vector<int>{IncfBlinksLine});
        EXPECT_EQ(Machine().Peek(Blinks), 0);
    });
    for (int round = 1; round <= 2; ++round) {
        Command(ide::cmIdeDebugRun);
        FinishRun();
        input_.AddProbe([this, round] {
            EXPECT_EQ(Machine().PC(), 8);
            EXPECT_EQ(Machine().Peek(Blinks), round);
            EXPECT_TRUE(Shows("0E  BLINKS           0" + std::to_string(round))) << Row(10);
            // 250 rounds of the delay loop at 4 MHz: 250 ms between two stops.
            EXPECT_NEAR(Machine().ElapsedSeconds(), 0.25 * round, 0.01);
        });
    }
    Run();
}

TEST_F(DebuggerTest, RunToCursorStopsBeforeTheCursorsInstructionAndThePinShowsTheToggle) {
    Open();
    Command(ide::cmIdeDebugPins);
    CursorTo(CallDelayLine);
    Command(ide::cmIdeDebugRunToCursor);
    FinishRun();
    input_.AddProbe([this] {
        EXPECT_EQ(Machine().PC(), 9);
        EXPECT_EQ(Editor().ExecutionLine(), CallDelayLine);
        EXPECT_TRUE(Machine().PinAt(sim::Pin::RB0).level);
        EXPECT_TRUE(Shows("RB0  out  \x07 high")) << Row(17);
        EXPECT_TRUE(Shows("RB1  in   \x09 low"));
    });
    Run();
}

TEST_F(DebuggerTest, ARamEditChangesWhatTheProgramComputesNext) {
    Open();
    CursorTo(IncfBlinksLine);
    Command(ide::cmIdeDebugRunToCursor);
    FinishRun();
    Command(ide::cmIdeDebugRam);
    input_.AddKeys({kbDown, kbDown, kbEnter}); // row 0EH: BLINKS
    input_.AddText("41");
    input_.AddKeys({kbEnter});
    input_.AddProbe([this] { EXPECT_EQ(Machine().Peek(Blinks), 0x41); });
    Command(ide::cmIdeDebugStepInto);
    input_.AddProbe([this] {
        EXPECT_EQ(Machine().Peek(Blinks), 0x42);
        EXPECT_TRUE(Shows("0E  BLINKS           42"));
    });
    Run();
}

TEST_F(DebuggerTest, AChangedSourceIsReassembledAfterTheQuestion) {
    Open();
    Command(ide::cmIdeDebugStepInto);
    Command(ide::cmIdeDebugStepInto);
    CursorTo(0);
    input_.AddText(";");
    Command(ide::cmIdeDebugStepInto);
    input_.AddProbe([this] { EXPECT_TRUE(BoxSays("geändert"_cp437)); });
    Answer({'n'});
    input_.AddProbe([this] { EXPECT_EQ(Machine().PC(), 3); });
    Command(ide::cmIdeDebugStepInto);
    Answer({'y'});
    input_.AddProbe([this] {
        EXPECT_EQ(Machine().PC(), 1); // loaded anew, then one step
        EXPECT_EQ(test_support::ReadFileBytes(work_ / "blink.pic").substr(0, 2), ";;");
    });
    Run();
}

TEST_F(DebuggerTest, BreakpointsMoveWithTheLinesEditedAboveThem) {
    Open();
    CursorTo(IncfBlinksLine);
    Command(ide::cmIdeDebugToggleBreakpoint);
    CursorTo(CallDelayLine);
    Command(ide::cmIdeDebugToggleBreakpoint);
    CursorTo(0);
    input_.AddKeys({kbEnter, kbEnter}); // two new lines above both
    input_.AddProbe([this] {
        EXPECT_EQ(Editor().BreakpointLines(),
                  (std::vector<int>{IncfBlinksLine + 2, CallDelayLine + 2}));
    });
    CursorTo(0);
    input_.AddKeys({0x0019}); // Ctrl-Y: one of them deleted again
    input_.AddProbe([this] {
        EXPECT_EQ(Editor().BreakpointLines(),
                  (std::vector<int>{IncfBlinksLine + 1, CallDelayLine + 1}));
    });
    Command(ide::cmIdeDebugRun);
    FinishRun();
    input_.AddProbe([this] {
        EXPECT_EQ(Machine().PC(), 8); // INCF BLINKS,F
        EXPECT_EQ(Editor().ExecutionLine(), IncfBlinksLine + 1);
    });
    Run();
}

TEST_F(DebuggerTest, OptionsKeepTheClockAndRealTimeInTheSettingsFile) {
    Command(ide::cmIdeDebugOptions);
    input_.AddKeys({0x0019}); // Ctrl-Y clears the clock's field
    input_.AddText("4MHz");
    input_.AddKeys({kbEnter});
    input_.AddProbe([this] { EXPECT_TRUE(BoxSays("Ungültige Taktfrequenz."_cp437)); });
    Answer({kbEnter});
    Command(ide::cmIdeDebugOptions);
    input_.AddKeys({0x0019});
    input_.AddText("32768");
    input_.AddKeys({kbTab, kbSpace, kbEnter});
    input_.AddProbe([this] {
        std::string settings = test_support::ReadFileBytes(work_ / "ZORBIN.CFG");
        EXPECT_NE(settings.find("[simtakt]32768\r\n[simechtzeit]1\r\n"), std::string::npos)
            << settings;
        EXPECT_EQ(Machine().Clock(), 32768.0);
        EXPECT_TRUE(Debugger().Settings().RealTime);
        EXPECT_EQ(ide::LoadDebugSettings().ClockHz, 32768.0);
    });
    Run();
}

} // namespace
