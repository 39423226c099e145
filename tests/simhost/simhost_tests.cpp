#include "reasm/hex_loader.h"
#include "simhost/hex_number.h"
#include "simhost/loaded_program.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramOfImage, TakesTheLoadedWordsIn14BitsAndLeavesTheRestErased) {
    reasm::ProgramMemory memory;
    reasm::DeviceHexLoader loader;
    loader.LoadLine(":0200020005F007", memory); // word 1: F005H
    loader.LoadLine(":02400E00F23F7F", memory); // configuration word 3FF2H
    simhost::LoadedProgram loaded = simhost::ProgramOfImage(memory);
    EXPECT_EQ(loaded.Program.Words[1], 0x3005);
    EXPECT_TRUE(loaded.Program.Present[1]);
    EXPECT_EQ(loaded.Program.Words[0], sim::ErasedWord);
    EXPECT_FALSE(loaded.Program.Present[0]);
    EXPECT_EQ(loaded.Program.Present.count(), 1u);
    EXPECT_EQ(loaded.Config, 0x3FF2);

    EXPECT_EQ(simhost::ProgramOfImage(reasm::ProgramMemory()).Config,
              reasm::ErasedConfigurationWord);
}

TEST(ParseHexNumber, TakesThe0xAndHForms) {
    const struct {
        const char* Text;
        std::optional<unsigned> Value;
    } cases[] = {{"0x0C", 0x0C}, {"0X1f", 0x1F}, {"8CH", 0x8C}, {"ADh", 0xAD},
                 {"12", {}},     {"0x", {}},     {"H", {}},     {"0x12H", {}},
                 {"1GH", {}},    {"-1H", {}},    {"", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(simhost::ParseHexNumber(c.Text), c.Value) << c.Text;
}

} // namespace
