// The program: event loop, pending events, command enabling, quit, modal runs, screen modes.
#include "platform/core/command_set.h"
#include "platform/core/commands.h"
#include "platform/core/display.h"
#include "platform/core/program.h"
#include "platform/screen/memory_screen.h"
#include "platform/screen/scripted_input.h"
#include "probe_view.h"

#include <gtest/gtest.h>
#include <optional>

using namespace platform;
using platform_test::Log;
using platform_test::ProbeView;

namespace {

// Logs the commands and keys that reach it, and the broadcasts it sees.
class Recorder : public View {
public:
    explicit Recorder(Log* log) : View(Rect(0, 0, 1, 1)), log_(log) { options |= ofSelectable; }
    void Draw(DrawContext&) override {}
    void HandleEvent(Event& event) override {
        View::HandleEvent(event);
        if (event.what == evCommand)
            log_->push_back("command " + std::to_string(event.message.command));
        if (event.what == evBroadcast && event.message.command == cmCommandSetChanged)
            log_->push_back("broadcast " + std::to_string(event.message.command));
        if (event.what == evKeyDown)
            log_->push_back("key " + std::to_string(event.keyDown.keyCode));
        if (event.what == evCommand && event.message.command == cmQuit) return;
        if (event.what & (evCommand | evKeyDown)) ClearEvent(event);
    }

private:
    Log* log_;
};

struct ProgramFixture : ::testing::Test {
    MemoryScreen screen{{80, 25}};
    ScriptedInput input;
    Log log;
};

} // namespace

TEST_F(ProgramFixture, PutEventsComeBeforeInputInTheOrderTheyWerePut) {
    input.AddKeys({kbF2});
    Program program(screen, input);
    program.Insert(std::make_unique<Recorder>(&log));
    program.PutEvent(Event::Command(cmCut));
    program.PutEvent(Event::Command(cmCopy));
    EXPECT_EQ(program.Run(), cmQuit);
    EXPECT_EQ(log, (Log{"command 20", "command 21", "key 15360", "command 1"}));
}

TEST_F(ProgramFixture, DisabledCommandsAreNeverDeliveredAndAChangeIsBroadcastWhenIdle) {
    input = ScriptedInput{Event::Command(cmCopy), Event::Command(cmPaste), Event{},
                          Event::Command(cmCopy), Event{}};
    Program program(screen, input);
    program.Insert(std::make_unique<Recorder>(&log));
    DisableCommands(CommandSet{cmCopy, cmUndo});
    EXPECT_FALSE(CommandEnabled(cmCopy));
    EXPECT_TRUE(CommandEnabled(cmPaste));
    program.PutEvent(Event::Command(cmUndo));
    program.PutEvent(Event::Command(cmCut));
    // Enables copy again on the first idle turn.
    struct Enabler : View {
        Enabler() : View(Rect(0, 0, 1, 1)) {}
        void Draw(DrawContext&) override {}
        void HandleEvent(Event& e) override {
            if (e.what == evBroadcast && e.message.command == cmCommandSetChanged)
                EnableCommand(cmCopy);
        }
    };
    program.Insert(std::make_unique<Enabler>());
    program.Run();
    EXPECT_EQ(log, (Log{"command 20", "command 22", "broadcast 52", "command 21", "broadcast 52",
                        "command 1"}));
}

TEST(CommandSet, EnableAndDisableSingleCommandsAndSets) {
    MemoryScreen screen;
    ScriptedInput input;
    Program program(screen, input);
    for (auto c : {cmClose, cmZoom, cmResize, cmNext, cmPrev})
        EXPECT_FALSE(CommandEnabled(c));
    EXPECT_TRUE(CommandEnabled(cmQuit));
    EXPECT_TRUE(CommandEnabled(0xFFFF));
    EXPECT_FALSE(TakeCommandSetChanged());

    DisableCommand(108);
    DisableCommand(108);
    EXPECT_TRUE(TakeCommandSetChanged());
    EXPECT_FALSE(TakeCommandSetChanged());
    EnableCommands(CommandSet{cmClose, 108});
    EXPECT_TRUE(CommandEnabled(108));
    EXPECT_TRUE(CommandEnabled(cmClose));
    EXPECT_TRUE(TakeCommandSetChanged());
    EnableCommand(108); // no change
    EXPECT_FALSE(TakeCommandSetChanged());
}

TEST_F(ProgramFixture, QuitAsksEveryViewAndARefusalKeepsTheProgramRunning) {
    input = ScriptedInput{Event::Command(cmQuit), Event::Key(kbF3), Event::Command(cmQuit)};
    input.SetFallback(Event::Command(cmCancel));
    Program program(screen, input);
    program.Insert(std::make_unique<ProbeView>(Rect(0, 0, 1, 1), "a", &log));
    auto* b = program.Insert(std::make_unique<ProbeView>(Rect(0, 0, 1, 1), "b", &log));
    b->validAnswer = false;
    struct AgreeLater : View {
        ProbeView* refuser;
        explicit AgreeLater(ProbeView* r) : View(Rect(0, 0, 1, 1)), refuser(r) {
            options |= ofSelectable;
        }
        void Draw(DrawContext&) override {}
        void HandleEvent(Event& e) override {
            if (e.what == evKeyDown) refuser->validAnswer = true;
        }
    };
    program.Insert(std::make_unique<AgreeLater>(b));
    EXPECT_EQ(program.Run(), cmQuit);
    EXPECT_EQ(log, (Log{"a valid 1", "b valid 1", "a valid 1", "b valid 1"}));
}

TEST_F(ProgramFixture, ExecViewRunsModallyAndAQuitUnwindsNestedRuns) {
    Program program(screen, input);
    auto* outside = program.Insert(std::make_unique<Recorder>(&log));
    auto* dialog = program.Insert(std::make_unique<ProbeView>(Rect(0, 0, 5, 5), "dialog", &log));
    dialog->options |= ofSelectable;
    outside->Select();

    program.PutEvent(Event::Key(kbF5));
    EXPECT_EQ(program.ExecView(*dialog), cmCancel); // the scripted quit ends it with cancel
    // F5 and the quit reach the dialog; its end is validated, then it lets the focus go.
    EXPECT_EQ(log, (Log{"dialog", "dialog", "dialog valid 11", "dialog valid 51"}));
    EXPECT_EQ(program.Current(), outside); // the former current view is back
    EXPECT_FALSE(dialog->GetState(sfModal));

    log.clear();
    EXPECT_EQ(program.Run(), cmQuit); // the quit put back reaches the program
    EXPECT_EQ(log, (Log{"command 1", "dialog valid 1"}));
}

TEST_F(ProgramFixture, EndModalEndsTheNearestModalView) {
    Program program(screen, input);
    struct Closer : View {
        Closer() : View(Rect(0, 0, 1, 1)) { options |= ofSelectable; }
        void Draw(DrawContext&) override {}
        void HandleEvent(Event& e) override {
            if (e.what == evKeyDown && e.keyDown.keyCode == kbEnter) EndModal(cmOK);
        }
    };
    auto* group = program.Insert(std::make_unique<Group>(Rect(0, 0, 10, 5)));
    group->Insert(std::make_unique<Closer>());
    program.PutEvent(Event::Key(kbEnter));
    EXPECT_EQ(program.ExecView(*group), cmOK);
    EXPECT_EQ(group->EndState(), cmOK);
}

// Counts its idle calls; the first ones may ask for more idle work.
struct IdleCounting : Program {
    using Program::Program;
    int idles = 0;
    int moreIdleWanted = 0;
    void Idle() override {
        ++idles;
        Program::Idle();
        if (moreIdleWanted > 0) {
            --moreIdleWanted;
            RequestIdle();
        }
    }
};

TEST_F(ProgramFixture, TypeAheadIsTakenFirstThenIdleRunsOnceAndOneFrameIsDrawnBeforeTheWait) {
    input.AddKeys({kbDown, kbDown, kbDown});
    IdleCounting program(screen, input);
    input.AddProbe([&] {
        EXPECT_EQ(program.idles, 1);
        EXPECT_EQ(screen.Flushes(), 1);
    });
    input.AddKeys({kbDown});
    input.AddProbe([&] {
        EXPECT_EQ(program.idles, 2);
        EXPECT_EQ(screen.Flushes(), 2);
    });
    program.Run();
    EXPECT_EQ(program.idles, 2); // the quit waited: no idle turn after it
}

TEST_F(ProgramFixture, IdleWorkThatAsksForMoreRunsAgainBeforeTheLoopWaits) {
    IdleCounting program(screen, input);
    program.moreIdleWanted = 2;
    input.AddProbe([&] { EXPECT_EQ(program.idles, 3); });
    input.AddKeys({kbDown});
    input.AddProbe([&] { EXPECT_EQ(program.idles, 4); });
    program.Run();
}

TEST_F(ProgramFixture, ADelayedIdleRequestBoundsTheNextWaitOnly) {
    // Logs the waits; the third wait ends the program.
    struct WaitLog : InputSource {
        std::vector<int> waits;
        bool Poll(Event& event, int timeoutMs) override {
            if (timeoutMs == 0) return false;
            waits.push_back(timeoutMs);
            if (waits.size() < 3) return false;
            event = Event::Command(cmQuit);
            return true;
        }
    } waits;
    struct Timed : IdleCounting {
        using IdleCounting::IdleCounting;
        void Idle() override {
            IdleCounting::Idle();
            if (idles == 1) RequestIdle(std::chrono::milliseconds(30));
            if (idles == 1) RequestIdle(std::chrono::milliseconds(5)); // the earlier one wins
        }
    } program(screen, waits);
    program.Run();
    EXPECT_EQ(waits.waits, (std::vector<int>{5, -1, -1}));
    EXPECT_EQ(program.idles, 3); // after each ended wait
}

TEST_F(ProgramFixture, APollThatFindsNothingIsOneIdleTurn) {
    input = ScriptedInput{Event{}, Event{}};
    IdleCounting program(screen, input);
    program.Run();
    EXPECT_EQ(program.idles, 1); // the second empty poll was the wait
}

TEST_F(ProgramFixture, ValidViewDiscardsInvalidViewsAndReportsMissingOnes) {
    struct Reporting : Program {
        using Program::Program;
        int outOfMemory = 0;
        void OutOfMemory() override { ++outOfMemory; }
    } program(screen, input);
    auto bad = std::make_unique<ProbeView>(Rect(0, 0, 1, 1), "bad", &log);
    bad->validAnswer = false;
    EXPECT_EQ(program.ValidView(std::move(bad)), nullptr);
    EXPECT_EQ(log, (Log{"bad valid 0"}));
    EXPECT_EQ(program.ValidView(nullptr), nullptr);
    EXPECT_EQ(program.outOfMemory, 1);
    EXPECT_NE(program.ValidView(std::make_unique<ProbeView>(Rect(0, 0, 1, 1), "ok", nullptr)),
              nullptr);
}

TEST(ScreenMode, ModeWordsAskForTheirSizeAndSetShadowAndPalette) {
    struct Case {
        std::uint16_t mode;
        std::optional<Point> requested;
        std::uint16_t described;
        Point shadow;
        PaletteKind palette;
    };
    const Case cases[] = {
        {3, Point{80, 25}, 3, {2, 1}, PaletteKind::Color},
        {0x103, Point{80, 50}, 0x103, {1, 1}, PaletteKind::Color},
        {7, Point{80, 25}, 7, {0, 0}, PaletteKind::Monochrome},
        {16, Point{80, 25}, 16, {2, 1}, PaletteKind::Color},
        {18, Point{80, 30}, 18, {2, 1}, PaletteKind::Color},
        {79, Point{132, 60}, 0x14F, {1, 1}, PaletteKind::Color},
        {2, std::nullopt, 2, {2, 1}, PaletteKind::BlackWhite},
        {0x42, std::nullopt, 0x42, {2, 1}, PaletteKind::Color},
    };
    for (const auto& c : cases) {
        MemoryScreen screen({80, 25});
        ScriptedInput input;
        Program program(screen, input);
        program.SetScreenMode(c.mode);
        if (c.requested) {
            ASSERT_EQ(screen.SizeRequests().size(), 1u) << c.mode;
            EXPECT_EQ(screen.SizeRequests()[0], *c.requested) << c.mode;
        } else {
            EXPECT_TRUE(screen.SizeRequests().empty()) << c.mode;
        }
        Point size = c.requested.value_or(Point{80, 25});
        EXPECT_EQ(program.Size(), size) << c.mode;
        EXPECT_EQ(program.Buffer().Width(), size.x);
        EXPECT_EQ(program.Buffer().Height(), size.y);
        EXPECT_EQ(program.ScreenMode(), c.described) << c.mode;
        EXPECT_EQ(Display().shadowSize, c.shadow) << c.mode;
        EXPECT_EQ(CurrentPalette(), c.palette) << c.mode;
    }
}

TEST(ScreenMode, ARefusedSizeLeavesTheProgramOnTheRealScreen) {
    MemoryScreen screen({100, 40});
    screen.RefuseSizeRequests(true);
    ScriptedInput input;
    Program program(screen, input);
    EXPECT_EQ(program.ScreenMode(), 0x103); // more than 25 rows
    program.SetScreenMode(79);
    EXPECT_EQ(program.Size(), (Point{100, 40}));
    EXPECT_EQ(program.ScreenMode(), 0x14F);
    EXPECT_EQ(Display().shadowSize, (Point{1, 1}));
}

TEST(ScreenMode, MonochromeWithoutColoursAndDeltasStored) {
    MemoryScreen screen({80, 25}, 2);
    ScriptedInput input;
    Program program(screen, input);
    EXPECT_TRUE(program.IsMonochrome());
    EXPECT_EQ(program.ScreenMode(), 7);
    EXPECT_EQ(CurrentPalette(), PaletteKind::Monochrome);
    EXPECT_EQ(program.MouseDeltas(), (Point{8, 8}));
    program.SetMouseDeltas(4, 16);
    EXPECT_EQ(program.MouseDeltas(), (Point{4, 16}));

    MemoryScreen colour({80, 25}, 16);
    Program second(colour, input);
    EXPECT_FALSE(second.IsMonochrome());
    EXPECT_EQ(second.ScreenMode(), 3);
}

TEST(ScreenMode, ResumeAfterAChildProgramRedrawsEverything) {
    MemoryScreen screen({10, 2});
    ScriptedInput input;
    Program program(screen, input);
    program.Insert(std::make_unique<ProbeView>(Rect(0, 0, 10, 2), "all", nullptr, 'x'));
    program.Suspend();
    EXPECT_EQ(screen.Suspends(), 1);
    screen.SetSize({12, 3}); // the child left another size behind
    program.Resume();
    EXPECT_EQ(screen.Resumes(), 1);
    EXPECT_EQ(program.Size(), (Point{12, 3}));
    EXPECT_EQ(screen.RowText(0), "xxxxxxxxxx  ");
    EXPECT_EQ(screen.Flushes(), 1);
}
