#include "ide/options/edit_options.h"

#include "ide/config/config_store.h"
#include "ide/shared/error_box.h"
#include "ide/shared/run_dialog.h"
#include "platform/core/commands.h"
#include "platform/dialogs/button.h"
#include "platform/dialogs/cluster.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/input_line.h"
#include "platform/dialogs/label.h"
#include "platform/dialogs/static_text.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace ide {

namespace {

using platform::Rect;

// An input line and the label linked to it.
void AddField(platform::Dialog& dialog, const Rect& line, std::size_t maxLength,
              const Rect& caption, const char* text) {
    auto* input = dialog.Insert(std::make_unique<platform::InputLine>(line, maxLength));
    dialog.Insert(std::make_unique<platform::Label>(caption, text, input));
}

platform::DataRecord ToRecord(const IdeSettingsTexts& texts) {
    return {texts.MainSource.Text(),       texts.ProgrammerPath.Text(),
            texts.ProgrammerParams.Text(), texts.SourceExtension.Text(),
            texts.SpecialVideo.Text(),     std::uint16_t{texts.ShowsSyntaxColours()}};
}

IdeSettingsTexts FromRecord(const platform::DataRecord& record) {
    auto text = [&](std::size_t i) { return std::get<std::string>(record.at(i)); };
    IdeSettingsTexts texts;
    texts.MainSource = text(0);
    texts.ProgrammerPath = text(1);
    texts.ProgrammerParams = text(2);
    texts.SourceExtension = text(3);
    texts.SpecialVideo = text(4);
    texts.SyntaxColours = (std::get<std::uint16_t>(record.at(5)) & 1) != 0 ? "1" : "0";
    return texts;
}

} // namespace

std::unique_ptr<platform::Dialog> BuildOptionsDialog() {
    auto dialog = std::make_unique<platform::Dialog>(Rect{0, 0, 70, 16},
                                                     "Assembler & Programmer - Parameter");
    dialog->options |= platform::ofCentered;
    using Texts = IdeSettingsTexts; // each input line takes as much as its setting holds
    AddField(*dialog, {33, 2, 67, 3}, decltype(Texts::MainSource)::MaxLength, {2, 2, 32, 3},
             "Haupt-~Q~uelle: Pfad & Name");
    AddField(*dialog, {33, 4, 67, 5}, decltype(Texts::ProgrammerPath)::MaxLength, {2, 4, 32, 5},
             "~P~rogrammer: Pfad und Name");
    AddField(*dialog, {33, 5, 67, 6}, decltype(Texts::ProgrammerParams)::MaxLength, {2, 5, 32, 6},
             "Prommer: Parame~t~er");
    AddField(*dialog, {33, 7, 39, 8}, decltype(Texts::SourceExtension)::MaxLength, {2, 7, 32, 8},
             "Source: Standard-E~x~tension");
    AddField(*dialog, {43, 9, 67, 10}, decltype(Texts::SpecialVideo)::MaxLength, {2, 9, 42, 10},
             "~V~ideomode(dez)  Maus-Delta: (X und Y)");
    dialog->Insert(std::make_unique<platform::StaticText>(
        Rect{5, 11, 69, 12}, "Spezialzeichen: %p = Pfad, %f = FileName, %e = Extension"));
    dialog->Insert(std::make_unique<platform::Button>(Rect{10, 13, 27, 15}, "ENTER = OK",
                                                      platform::cmOK, platform::bfDefault));
    dialog->Insert(std::make_unique<platform::Button>(Rect{28, 13, 48, 15}, "ESC = Cancel",
                                                      platform::cmCancel));
    // Beside the extension, after the fixed controls.
    dialog->Insert(std::make_unique<platform::CheckBoxes>(
        Rect{43, 7, 67, 8}, std::vector<std::string>{"~S~yntax-Farben"}));
    return dialog;
}

void EditOptions(IdeShell& app) {
    platform::DataRecord record = ToRecord(Settings());
    if (RunDialog(app, BuildOptionsDialog(), &record) != platform::cmOK) return;
    if (!StoreIdeSettings(Settings(), FromRecord(record)))
        ShowWriteError(std::filesystem::absolute(config::ConfigFileName()).string());
}

} // namespace ide
