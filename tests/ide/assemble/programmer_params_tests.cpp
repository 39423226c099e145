// The programmer's arguments from the template.
#include "ide/assemble/programmer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

struct ParamsCase {
    const char* Template;
    common::FileNameParts Name;
    Words Expected;
};

class ExpandProgrammerParamsTest : public testing::TestWithParam<ParamsCase> {};

TEST_P(ExpandProgrammerParamsTest, ExpandsEachWord) {
    const ParamsCase& c = GetParam();
    EXPECT_EQ(ide::ExpandProgrammerParams(c.Template, c.Name), c.Expected);
}

const common::FileNameParts Work{"C:\\WORK\\", "PROG", ".PIC"};
const common::FileNameParts Main{"D:\\PROJ\\", "MAIN", ".PIC"};
const common::FileNameParts Spaced{"/home/a b/long project dir/", "my prog", ".pic"};

INSTANTIATE_TEST_SUITE_P(
    Templates, ExpandProgrammerParamsTest,
    testing::Values(
        ParamsCase{"%p%f.HEX", Work, {"C:\\WORK\\PROG.HEX"}},
        ParamsCase{"-f %F%E -d %P", Main, {"-f", "MAIN.PIC", "-d", "D:\\PROJ\\"}},
        ParamsCase{"-f %f%e -d %p", Main, {"-f", "MAIN.PIC", "-d", "D:\\PROJ\\"}},
        ParamsCase{"100%%", Work, {"100"}},
        // Unknown letters and a trailing "%" give nothing; a word left empty is no argument.
        ParamsCase{"a%xb %x c%", Work, {"ab", "c"}}, ParamsCase{"-d %p", {"", "PROG", ""}, {"-d"}},
        ParamsCase{"  -w   %f  ", Work, {"-w", "PROG"}}, ParamsCase{"", Work, {}},
        // A name with blanks stays one argument.
        ParamsCase{"%p%f.HEX", Spaced, {"/home/a b/long project dir/my prog.HEX"}}));

TEST(ExpandProgrammerParamsLength, KeepsTheWholeExpansion) {
    common::FileNameParts deep{std::string(300, 'd') + "/", "PROG", ".PIC"};
    Words words = ide::ExpandProgrammerParams("%p%f.HEX", deep);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0], deep.Directory + "PROG.HEX");
}

} // namespace
