#include "ide/config/ide_settings.h"
#include "tests/config/config_test_support.h"

#include <gtest/gtest.h>
#include <string>

using namespace config_tests;
using ide::IdeSettings;
using ide::IdeSettingsTexts;

namespace {

const std::string FirstStartFile = "[main]\r\n"
                                   "[prommer]BRENZO.EXE\r\n"
                                   "[prommerparm]%p%f.HEX\r\n"
                                   "[asmextension].PIC\r\n"
                                   "[videospezimod]79 4 4 VGA 132x60\r\n";

void ExpectNumbers(const IdeSettings& settings, int mode, int deltaX, int deltaY) {
    EXPECT_EQ(settings.SpecialMode, mode);
    EXPECT_EQ(settings.MouseDeltaX, deltaX);
    EXPECT_EQ(settings.MouseDeltaY, deltaY);
}

TEST(IdeSettingsRecord, StartsWithTheDefaultsAndCutsTextsOnAssignment) {
    IdeSettings settings;
    EXPECT_EQ(settings.MainSource.Text(), "");
    EXPECT_EQ(settings.ProgrammerPath.Text(), "BRENZO.EXE");
    EXPECT_EQ(settings.ProgrammerParams.Text(), "%p%f.HEX");
    EXPECT_EQ(settings.SourceExtension.Text(), ".PIC");
    EXPECT_EQ(settings.SpecialVideo.Text(), "79 4 4 VGA 132x60");
    ExpectNumbers(settings, 0, 8, 8);

    settings.MainSource = std::string(60, 'm');
    settings.ProgrammerPath = std::string(60, 'p');
    settings.ProgrammerParams = std::string(200, 'q');
    settings.SourceExtension = ".ASMX";
    settings.SpecialVideo = std::string(30, 'v');
    EXPECT_EQ(settings.MainSource.Text(), std::string(48, 'm'));
    EXPECT_EQ(settings.ProgrammerPath.Text(), std::string(48, 'p'));
    EXPECT_EQ(settings.ProgrammerParams.Text(), std::string(128, 'q'));
    EXPECT_EQ(settings.SourceExtension.Text(), ".ASM");
    EXPECT_EQ(settings.SpecialVideo.Text(), std::string(24, 'v'));
}

using IdeSettingsStore = InTempDirectory;

TEST_F(IdeSettingsStore, FirstStartCreatesTheFiveLines) {
    IdeSettings settings;
    ide::LoadIdeSettings(settings);
    EXPECT_EQ(ReadFile("ZORBIN.CFG"), FirstStartFile);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
    ExpectNumbers(settings, 79, 4, 4);
}

TEST_F(IdeSettingsStore, LoadReadsCutsAndCompletesAnExistingFile) {
    WriteFile("ZORBIN.CFG", "[main]  TRAFFIC.PIC  \r\n"
                            "[Prommer]OTHER.EXE\r\n"
                            "[asmextension].ASMABCDEFGHIJKLMNOP\r\n"
                            "[videospezimod]0 4\r\n");
    IdeSettings settings;
    ide::LoadIdeSettings(settings);
    EXPECT_EQ(settings.MainSource.Text(), "TRAFFIC.PIC");
    EXPECT_EQ(settings.ProgrammerPath.Text(), "BRENZO.EXE");
    EXPECT_EQ(settings.SourceExtension.Text(), ".ASM");
    EXPECT_EQ(settings.SpecialVideo.Text(), "0 4");
    ExpectNumbers(settings, 0, 4, 8);
    EXPECT_EQ(ReadFile("ZORBIN.CFG"), "[main]  TRAFFIC.PIC  \r\n"
                                      "[Prommer]OTHER.EXE\r\n"
                                      "[asmextension].ASMABCDEFGHIJKLMNOP\r\n"
                                      "[videospezimod]0 4\r\n"
                                      "[prommer]BRENZO.EXE\r\n"
                                      "[prommerparm]%p%f.HEX\r\n");
}

class IdeSettingsAfterLoad : public InTempDirectory {
protected:
    void SetUp() override {
        InTempDirectory::SetUp();
        WriteFile("ZORBIN.CFG", "; my settings\r\n\r\n" + FirstStartFile);
        ide::LoadIdeSettings(settings);
        edited = settings;
    }

    IdeSettings settings;
    IdeSettingsTexts edited;
};

TEST_F(IdeSettingsAfterLoad, UnchangedOptionsWriteNothingButRereadTheNumbers) {
    std::string file = "; my settings\r\n\r\n[videospezimod]5 6 7\r\n" + FirstStartFile;
    WriteFile("ZORBIN.CFG", file);
    ide::StoreIdeSettings(settings, edited);
    EXPECT_EQ(ReadFile("ZORBIN.CFG"), file);
    EXPECT_FALSE(Exists("ZORBIN.BAK"));
    ExpectNumbers(settings, 5, 6, 7);
    EXPECT_EQ(settings.SpecialVideo.Text(), "79 4 4 VGA 132x60");
}

TEST_F(IdeSettingsAfterLoad, RewritesOnlyTheChangedKeys) {
    std::string before = ReadFile("ZORBIN.CFG");
    edited.SourceExtension = ".ASM";
    ide::StoreIdeSettings(settings, edited);
    EXPECT_EQ(ReadFile("ZORBIN.CFG"), "; my settings\r\n"
                                      "[main]\r\n"
                                      "[prommer]BRENZO.EXE\r\n"
                                      "[prommerparm]%p%f.HEX\r\n"
                                      "[asmextension].ASM\r\n"
                                      "[videospezimod]79 4 4 VGA 132x60\r\n");
    EXPECT_EQ(ReadFile("ZORBIN.BAK"), before);
    EXPECT_EQ(settings.SourceExtension.Text(), ".ASM");
}

TEST_F(IdeSettingsAfterLoad, ANewSpecialVideoGivesItsNumbers) {
    edited.MainSource = "MAIN.PIC";
    edited.SpecialVideo = "0 4";
    ide::StoreIdeSettings(settings, edited);
    EXPECT_EQ(ReadFile("ZORBIN.CFG"), "; my settings\r\n"
                                      "[main]MAIN.PIC\r\n"
                                      "[prommer]BRENZO.EXE\r\n"
                                      "[prommerparm]%p%f.HEX\r\n"
                                      "[asmextension].PIC\r\n"
                                      "[videospezimod]0 4\r\n");
    ExpectNumbers(settings, 0, 4, 4);
    EXPECT_EQ(settings.MainSource.Text(), "MAIN.PIC");
    EXPECT_EQ(settings.SpecialVideo.Text(), "0 4");
}

TEST_F(IdeSettingsAfterLoad, AfterAChangeOfDirectoryTheNewDirectoryGetsTheFile) {
    std::filesystem::create_directory("project");
    std::filesystem::current_path("project");
    edited.MainSource = "MAIN.PIC";
    ide::StoreIdeSettings(settings, edited);
    EXPECT_EQ(ReadFile("ZORBIN.CFG"), "[main]MAIN.PIC\r\n[videospezimod]79 4 4 VGA 132x60\r\n");
    EXPECT_EQ(ReadFile(Directory() / "ZORBIN.CFG"), "; my settings\r\n\r\n" + FirstStartFile);
}

// The texts are taken all the same; the numbers come from the text that the file still holds.
TEST_F(IdeSettingsAfterLoad, AFailedWriteKeepsTheNumbersOfTheFile) {
    std::filesystem::create_directory("ZORBIN.$$$");
    edited.SpecialVideo = "1 2 3";
    ide::StoreIdeSettings(settings, edited);
    EXPECT_EQ(ReadFile("ZORBIN.CFG"), "; my settings\r\n\r\n" + FirstStartFile);
    ExpectNumbers(settings, 79, 4, 4);
    EXPECT_EQ(settings.SpecialVideo.Text(), "1 2 3");
}

TEST_F(IdeSettingsAfterLoad, WithoutAUsableFileTheNumbersComeFromThePreviousText) {
    std::filesystem::create_directory("gone");
    std::filesystem::current_path("gone");
    std::filesystem::remove(Directory() / "gone");
    edited.SpecialVideo = "1 2 3";
    settings.SpecialVideo = "9 8";
    ide::StoreIdeSettings(settings, edited);
    ExpectNumbers(settings, 9, 8, 4);
    EXPECT_EQ(settings.SpecialVideo.Text(), "1 2 3");
}

} // namespace
