// Groups: z-order, focus, event routing, broadcasts, data records, grow modes.
#include "platform/core/commands.h"
#include "platform/core/group.h"
#include "platform/core/program.h"
#include "platform/screen/memory_screen.h"
#include "platform/screen/scripted_input.h"
#include "probe_view.h"

#include <gtest/gtest.h>

using namespace platform;
using platform_test::Log;
using platform_test::ProbeView;

namespace {

struct GroupFixture : ::testing::Test {
    MemoryScreen screen{{40, 10}};
    ScriptedInput input;
    Program program{screen, input};
    Log log;
    Group* group = program.Insert(std::make_unique<Group>(Rect(0, 0, 40, 10)));

    ProbeView* Add(const std::string& name, std::uint16_t options = ofSelectable,
                   Rect bounds = Rect(0, 0, 5, 1)) {
        auto v = std::make_unique<ProbeView>(bounds, name, &log);
        v->options = options;
        return group->Insert(std::move(v));
    }
};

// Records the focus broadcasts that reach it.
class FocusWatcher : public View {
public:
    explicit FocusWatcher(Log* log) : View(Rect(0, 0, 1, 1)), log_(log) {}
    void Draw(DrawContext&) override {}
    void HandleEvent(Event& event) override {
        if (event.what != evBroadcast) return;
        auto* who = static_cast<ProbeView*>(event.message.infoPtr);
        if (event.message.command == cmReceivedFocus) log_->push_back("got " + who->name);
        if (event.message.command == cmReleasedFocus) log_->push_back("lost " + who->name);
    }

private:
    Log* log_;
};

} // namespace

TEST_F(GroupFixture, FirstSelectableBecomesCurrentAndTabOrderFollowsInsertion) {
    group->options |= ofSelectable;
    group->Select();
    auto* a = Add("a");
    Add("label", 0);
    auto* b = Add("b");
    auto* c = Add("c");
    EXPECT_EQ(group->Current(), a);
    EXPECT_TRUE(a->GetState(sfFocused));

    c->Hide();
    group->SelectNext(true);
    EXPECT_EQ(group->Current(), b);
    group->SelectNext(true); // c hidden, the label not selectable: round to a
    EXPECT_EQ(group->Current(), a);
    group->SelectNext(false);
    EXPECT_EQ(group->Current(), b);
    EXPECT_FALSE(a->GetState(sfFocused));
    EXPECT_TRUE(b->GetState(sfSelected | sfFocused));
}

TEST_F(GroupFixture, TopSelectViewsComeToTheFrontAndHidingPassesTheFocusOn) {
    auto* back = Add("back", ofSelectable | ofTopSelect);
    auto* front = Add("front", ofSelectable | ofTopSelect);
    EXPECT_EQ(group->Current(), front);
    EXPECT_EQ(group->FrontMost(), front);

    back->Select();
    EXPECT_EQ(group->FrontMost(), back);
    EXPECT_EQ(group->Children(), (std::vector<View*>{front, back}));

    back->Hide();
    EXPECT_EQ(group->Current(), front);
    front->Hide();
    EXPECT_EQ(group->Current(), nullptr);
    front->Show();
    EXPECT_EQ(group->Current(), front);
}

TEST_F(GroupFixture, FocusChangesAreBroadcastReleaseBeforeReceive) {
    group->options |= ofSelectable;
    group->Select();
    group->Insert(std::make_unique<FocusWatcher>(&log));
    auto* a = Add("a");
    auto* b = Add("b");
    log.clear();
    b->Select();
    a->Select();
    std::erase_if(log, [](const std::string& entry) {
        return !entry.starts_with("got") && !entry.starts_with("lost");
    });
    EXPECT_EQ(log, (Log{"lost a", "got b", "lost b", "got a"}));
}

TEST_F(GroupFixture, ARefusingCurrentViewKeepsTheFocus) {
    auto* a = Add("a");
    auto* b = Add("b");
    a->validAnswer = false;
    EXPECT_FALSE(b->Select());
    EXPECT_EQ(group->Current(), a);
    EXPECT_EQ(log, (Log{"a valid 51"}));
}

TEST_F(GroupFixture, KeysGoToPreProcessThenFocusedThenPostProcessViews) {
    auto* post = Add("post", ofPostProcess);
    auto* focused = Add("focused");
    Add("pre", ofPreProcess);
    Add("bystander", 0);
    Event key = Event::Key(kbF9);
    group->HandleEvent(key);
    EXPECT_EQ(log, (Log{"pre", "focused", "post"}));

    log.clear();
    focused->handles = evKeyDown;
    key = Event::Key(kbF9);
    group->HandleEvent(key);
    EXPECT_EQ(log, (Log{"pre", "focused"}));
    EXPECT_EQ(key.what, evNothing);

    log.clear();
    post->Hide();
    focused->handles = 0;
    Event command = Event::Command(cmCut);
    group->HandleEvent(command);
    EXPECT_EQ(log, (Log{"pre", "focused"}));
}

TEST_F(GroupFixture, MouseGoesToTheFrontMostVisibleViewUnderIt) {
    Add("back", 0, Rect(0, 0, 10, 3));
    auto* middle = Add("middle", 0, Rect(2, 0, 8, 3));
    Add("front", 0, Rect(20, 0, 30, 3));
    Event click = Event::Mouse(evMouseDown, {4, 1});
    group->HandleEvent(click);
    middle->Hide();
    click = Event::Mouse(evMouseDown, {4, 1});
    group->HandleEvent(click);
    click = Event::Mouse(evMouseDown, {15, 1});
    group->HandleEvent(click);
    EXPECT_EQ(log, (Log{"middle", "back"}));
}

TEST_F(GroupFixture, AClickSelectsAndIsEatenUnlessFirstClickIsSet) {
    auto* a = Add("a", ofSelectable, Rect(0, 0, 5, 1));
    auto* b = Add("b", ofSelectable, Rect(10, 0, 15, 1));
    auto* c = Add("c", ofSelectable | ofFirstClick, Rect(20, 0, 25, 1));
    ASSERT_EQ(group->Current(), a);
    Event click = Event::Mouse(evMouseDown, {11, 0});
    group->HandleEvent(click);
    EXPECT_EQ(group->Current(), b);
    EXPECT_EQ(log, (Log{"a valid 51"})); // b never saw the click
    click = Event::Mouse(evMouseDown, {21, 0});
    group->HandleEvent(click);
    EXPECT_EQ(group->Current(), c);
    EXPECT_EQ(log, (Log{"a valid 51", "b valid 51", "c"}));
}

TEST_F(GroupFixture, BroadcastsTravelFrontToBackIncludingHiddenUntilHandled) {
    Add("back", 0);
    auto* stopper = Add("stopper", 0);
    auto* hidden = Add("hidden", 0);
    Add("front", 0);
    hidden->Hide();
    Event broadcast = Event::Broadcast(cmCommandSetChanged);
    group->HandleEvent(broadcast);
    EXPECT_EQ(log, (Log{"front", "hidden", "stopper", "back"}));

    log.clear();
    stopper->handles = evBroadcast;
    EXPECT_EQ(Message(group, evBroadcast, cmCommandSetChanged, nullptr), stopper);
    EXPECT_EQ(log, (Log{"front", "hidden", "stopper"}));
}

TEST_F(GroupFixture, ValidAsksEveryChildButReleasedFocusOnlyTheCurrent) {
    Add("a");
    auto* b = Add("b");
    EXPECT_TRUE(group->Valid(cmQuit));
    EXPECT_EQ(log, (Log{"a valid 1", "b valid 1"}));
    log.clear();
    b->validAnswer = false;
    EXPECT_TRUE(group->Valid(cmReleasedFocus));
    EXPECT_FALSE(group->Valid(cmClose));
    EXPECT_EQ(log, (Log{"a valid 51", "a valid 4", "b valid 4"}));
}

TEST_F(GroupFixture, RemoveHandsTheViewBackAndSelectsTheFrontMostOther) {
    auto* a = Add("a", ofSelectable | ofTopSelect);
    auto* b = Add("b", ofSelectable | ofTopSelect);
    auto taken = group->Remove(b);
    EXPECT_EQ(taken.get(), b);
    EXPECT_EQ(b->Owner(), nullptr);
    EXPECT_FALSE(b->GetState(sfSelected));
    EXPECT_EQ(group->Current(), a);
    EXPECT_EQ(group->Remove(b), nullptr);
}

namespace {

// A control with one text field.
class TextField : public View {
public:
    explicit TextField(std::string initial) : View(Rect(0, 0, 1, 1)), text(std::move(initial)) {}
    std::string text;
    void Draw(DrawContext&) override {}
    std::size_t DataCount() const override { return 1; }
    void GetData(DataRecord& record) const override { record.emplace_back(text); }
    void SetData(const DataRecord& record, std::size_t& at) override {
        text = std::get<std::string>(record[at++]);
    }
};

class WordField : public View {
public:
    WordField() : View(Rect(0, 0, 1, 1)) {}
    std::uint16_t word = 0;
    void Draw(DrawContext&) override {}
    std::size_t DataCount() const override { return 1; }
    void GetData(DataRecord& record) const override { record.emplace_back(word); }
    void SetData(const DataRecord& record, std::size_t& at) override {
        word = std::get<std::uint16_t>(record[at++]);
    }
};

} // namespace

TEST_F(GroupFixture, DataRecordFieldsFollowControlOrder) {
    auto* text = group->Insert(std::make_unique<TextField>("old"));
    Add("label", 0);
    auto* word = group->Insert(std::make_unique<WordField>());
    EXPECT_EQ(group->DataCount(), 2u);

    DataRecord record{std::string("needle"), std::uint16_t{3}};
    std::size_t at = 0;
    group->SetData(record, at);
    EXPECT_EQ(at, 2u);
    EXPECT_EQ(text->text, "needle");
    EXPECT_EQ(word->word, 3);

    word->word = 0x0104;
    DataRecord back;
    group->GetData(back);
    EXPECT_EQ(back, (DataRecord{std::string("needle"), std::uint16_t{0x0104}}));
}

TEST(GrowMode, ChildrenFollowTheirOwnersNewSize) {
    struct Case {
        std::uint8_t growMode;
        Rect expected;
    };
    const Case cases[] = {
        {0, Rect(10, 2, 20, 4)},
        {gfGrowHiX | gfGrowHiY, Rect(10, 2, 40, 14)},
        {gfGrowLoX | gfGrowHiX, Rect(30, 2, 40, 4)},
        {gfGrowAll | gfGrowRel, Rect(15, 4, 30, 8)},
    };
    for (const auto& c : cases) {
        Group owner(Rect(0, 0, 40, 10));
        auto* child = owner.Insert(std::make_unique<ProbeView>(Rect(10, 2, 20, 4), "c", nullptr));
        child->growMode = c.growMode;
        owner.ChangeBounds(Rect(0, 0, 60, 20));
        EXPECT_EQ(child->Bounds(), c.expected) << int(c.growMode);
    }
}
