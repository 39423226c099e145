#include "ide/config/ide_settings.h"

#include "ide/config/config_store.h"

#include <string>
#include <string_view>

namespace ide {

namespace {

constexpr std::string_view ConfigBaseName = "ZORBIN";
constexpr std::string_view SpecialVideoKey = "videospezimod";

// Calls visit(key, field of each record...) for the five texts in the order of the file.
template <class Visit, class... Records> void ForEachText(Visit visit, Records&... records) {
    visit("main", records.MainSource...);
    visit("prommer", records.ProgrammerPath...);
    visit("prommerparm", records.ProgrammerParams...);
    visit("asmextension", records.SourceExtension...);
    visit(SpecialVideoKey, records.SpecialVideo...);
}

// The syntax colours switch has a key of its own, written only once it is changed, so the
// file of a first start holds the five keys above.
constexpr std::string_view SyntaxColoursKey = "syntaxfarben";

template <std::size_t N> void DefineText(std::string_view key, ShortText<N>& field) {
    std::string value = field.Text();
    config::DefineConfigKey(key, value, N);
    field = value;
}

void TakeNumbers(IdeSettings& settings) {
    settings.SpecialMode = config::NextConfigNumber(settings.SpecialMode);
    settings.MouseDeltaX = config::NextConfigNumber(settings.MouseDeltaX);
    settings.MouseDeltaY = config::NextConfigNumber(settings.MouseDeltaY);
}

} // namespace

void LoadIdeSettings(IdeSettings& settings) {
    config::OpenConfig(ConfigBaseName);
    if (std::string value; config::ReadConfigKey(SyntaxColoursKey, value, 1))
        settings.SyntaxColours = value;
    ForEachText([](std::string_view key, auto& field) { DefineText(key, field); }, settings);
    TakeNumbers(settings);
}

bool StoreIdeSettings(IdeSettings& settings, const IdeSettingsTexts& edited) {
    config::OpenConfig(ConfigBaseName);
    bool stored = true;
    ForEachText(
        [&stored](std::string_view key, const auto& current, const auto& changed) {
            if (changed != current && !config::WriteConfigKey(key, changed.Text())) stored = false;
        },
        settings, edited);
    if (edited.SyntaxColours != settings.SyntaxColours &&
        !config::WriteConfigKey(SyntaxColoursKey, edited.SyntaxColours.Text()))
        stored = false;
    DefineText(SpecialVideoKey, settings.SpecialVideo);
    TakeNumbers(settings);
    static_cast<IdeSettingsTexts&>(settings) = edited;
    return stored;
}

} // namespace ide
