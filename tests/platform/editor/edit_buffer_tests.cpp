#include "platform/editor/edit_buffer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace platform {
namespace {

std::vector<std::size_t> LineStarts(const EditBuffer& buffer) {
    std::vector<std::size_t> starts;
    for (std::size_t line = 0; line < buffer.LineCount(); ++line)
        starts.push_back(buffer.PosOfLine(line));
    return starts;
}

TEST(EditBuffer, InsertsAndErasesOnBothSidesOfTheGap) {
    EditBuffer buffer;
    ASSERT_TRUE(buffer.Insert(0, "hello world"));
    ASSERT_TRUE(buffer.Insert(5, ","));   // gap moves back
    ASSERT_TRUE(buffer.Insert(0, ">> ")); // and to the front
    ASSERT_TRUE(buffer.Insert(buffer.Size(), "!"));
    EXPECT_EQ(buffer.Text(), ">> hello, world!");
    buffer.Erase(3, 6); // across where the gap was
    EXPECT_EQ(buffer.Text(), ">>  world!");
    buffer.Erase(8, 100); // cut at the end
    EXPECT_EQ(buffer.Text(), ">>  worl");
    EXPECT_EQ(buffer.Text(3, 5), " w");
}

TEST(EditBuffer, GrowsPastItsFirstCapacityKeepingTheText) {
    EditBuffer buffer;
    std::string expected;
    for (int i = 0; i < 2000; ++i) {
        std::string piece = std::to_string(i) + "\r\n";
        std::size_t at = (i * 7) % (buffer.Size() + 1);
        ASSERT_TRUE(buffer.Insert(at, piece));
        expected.insert(at, piece);
    }
    EXPECT_EQ(buffer.Text(), expected);
}

TEST(EditBuffer, RefusesToGrowBeyondItsLimit) {
    EditBuffer buffer;
    ASSERT_TRUE(buffer.Assign(std::string(EditBuffer::MaxSize - 2, 'x')));
    EXPECT_FALSE(buffer.Insert(10, "abc"));
    EXPECT_EQ(buffer.Size(), EditBuffer::MaxSize - 2);
    EXPECT_TRUE(buffer.Insert(10, "ab"));
    EXPECT_EQ(buffer.Size(), EditBuffer::MaxSize);
    EXPECT_FALSE(buffer.Assign(std::string(EditBuffer::MaxSize + 1, 'x')));
    EXPECT_EQ(buffer.Size(), EditBuffer::MaxSize);
}

TEST(EditBuffer, LineBreaksAreCrLfLfOrALoneCr) {
    EditBuffer buffer;
    buffer.Assign("ab\r\ncd\nef\rgh\r\n");
    EXPECT_EQ(buffer.LineCount(), 5u);
    EXPECT_EQ(LineStarts(buffer), (std::vector<std::size_t>{0, 4, 7, 10, 14}));
    EXPECT_EQ(buffer.LineEnd(1), 2u); // before the CR LF
    EXPECT_EQ(buffer.LineEnd(5), 6u); // before the LF
    EXPECT_EQ(buffer.LineEnd(8), 9u); // before the CR
    EXPECT_EQ(buffer.LineEnd(14), 14u);
    EXPECT_EQ(buffer.LineOf(3), 0u); // the LF of a pair belongs to its line
    EXPECT_EQ(buffer.LineOf(13), 3u);
    EXPECT_EQ(buffer.LineOf(14), 4u);
    EXPECT_EQ(buffer.NextLineStart(4), 7u);
    EXPECT_EQ(buffer.NextLineStart(14), 14u);
}

TEST(EditBuffer, LineIndexFollowsEditsThatJoinAndSplitPairs) {
    struct Case {
        const char* before;
        std::size_t pos;
        std::size_t eraseCount;
        const char* insert;
    };
    const Case cases[] = {
        {"ab\r\ncd", 3, 0, "x"},  // between CR and LF: two breaks
        {"ab\rx\ncd", 3, 1, ""},  // and back to one
        {"ab\r", 3, 0, "\n"},     // a lone CR at the end gets its LF
        {"a\nb\nc\nd", 1, 4, ""}, // several breaks go at once
        {"abcd", 2, 0, "1\r\n2\n3\r"}, {"\r\n\r\n", 0, 1, ""},
    };
    for (const auto& c : cases) {
        EditBuffer edited;
        edited.Assign(c.before);
        edited.Erase(c.pos, c.eraseCount);
        edited.Insert(c.pos, c.insert);
        EditBuffer fresh;
        fresh.Assign(edited.Text());
        EXPECT_EQ(LineStarts(edited), LineStarts(fresh)) << c.before;
    }
}

TEST(EditBuffer, StepsOverACrLfPairAsOneCharacter) {
    EditBuffer buffer;
    buffer.Assign("a\r\nb\rc");
    EXPECT_EQ(buffer.NextChar(1), 3u);
    EXPECT_EQ(buffer.PrevChar(3), 1u);
    EXPECT_EQ(buffer.NextChar(4), 5u);
    EXPECT_EQ(buffer.PrevChar(5), 4u);
    EXPECT_EQ(buffer.PrevChar(0), 0u);
    EXPECT_EQ(buffer.NextChar(buffer.Size()), buffer.Size());
}

TEST(EditBuffer, TabsReachTheNextMultipleOfEight) {
    EditBuffer buffer;
    buffer.Assign("\tab\tc\r\nabcdefgh\tx");
    EXPECT_EQ(buffer.ColumnOf(1), 8);
    EXPECT_EQ(buffer.ColumnOf(3), 10);
    EXPECT_EQ(buffer.ColumnOf(4), 16);
    EXPECT_EQ(buffer.ColumnOf(15), 8);
    EXPECT_EQ(buffer.ColumnOf(16), 16); // a tab at a stop spans eight columns
    EXPECT_EQ(buffer.PosOfColumn(0, 0), 0u);
    EXPECT_EQ(buffer.PosOfColumn(0, 5), 0u); // inside the tab: before it
    EXPECT_EQ(buffer.PosOfColumn(0, 9), 2u);
    EXPECT_EQ(buffer.PosOfColumn(0, 99), 5u); // beyond: the line's end
    EXPECT_EQ(buffer.MaxLineWidth(), 17);
}

// The widest line as a fresh scan of the text would find it.
int ScannedMaxWidth(const EditBuffer& buffer) {
    int widest = 0;
    for (std::size_t line = 0; line < buffer.LineCount(); ++line)
        widest = std::max(widest, buffer.ColumnOf(buffer.LineEnd(buffer.PosOfLine(line))));
    return widest;
}

TEST(EditBuffer, WidestLineFollowsEveryChange) {
    // Edits of all kinds, line breaks split and joined (CR, LF, CR LF formed and broken),
    // tabs shifted, long lines shortened and removed.
    EditBuffer buffer;
    buffer.Assign("\tab\r\nabcdefghijklmnop\rx\ny");
    EXPECT_EQ(buffer.MaxLineWidth(), 16);
    std::mt19937 random(19);
    const std::string pieces[] = {"\r", "\n", "\r\n", "\t", "abc", "0123456789", "x\ty"};
    for (int step = 0; step < 3000; ++step) {
        std::size_t pos = random() % (buffer.Size() + 1);
        if (random() % 3 == 0)
            buffer.Erase(pos, random() % 12);
        else
            ASSERT_TRUE(buffer.Insert(pos, pieces[random() % std::size(pieces)]));
        ASSERT_EQ(buffer.MaxLineWidth(), ScannedMaxWidth(buffer))
            << "step " << step << ": " << ::testing::PrintToString(buffer.Text());
        if (buffer.Size() > 400) buffer.Erase(0, 300);
    }
    buffer.Erase(0, buffer.Size());
    EXPECT_EQ(buffer.MaxLineWidth(), 0);
}

} // namespace
} // namespace platform
