// Arbitrary contents of ZORBIN.CFG, then reads, defines, writes and numbers driven by the data.
// The file contents run up to the first NUL byte; the rest is a script of operations.
#include "ide/config/config_store.h"
#include "ide/config/ide_settings.h"
#include "ide/config/number_token.h"
#include "tests/fuzz/temp_directory.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 5> Keys = {"main", "prommer", "prommerparm", "asmextension",
                                                  "videospezimod"};

class Script {
public:
    Script(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool AtEnd() const { return position_ >= size_; }
    std::uint8_t Byte() { return position_ < size_ ? data_[position_++] : 0; }

    // A length byte, then that many bytes.
    std::string Text() {
        std::size_t length = Byte();
        std::string text;
        while (length-- > 0 && !AtEnd())
            text += static_cast<char>(Byte());
        return text;
    }

    // One of the IDE's keys, or a text of the data.
    std::string Key() {
        std::uint8_t choice = Byte();
        if (choice < 200) return std::string(Keys[choice % Keys.size()]);
        return Text();
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

// Names stay in the current directory.
std::string BaseName(std::string text) {
    for (char& c : text)
        if (c == '/' || c == '\0') c = '_';
    return text;
}

bool IsPlain(std::string_view value) {
    for (char c : value)
        if (static_cast<unsigned char>(c) < 32) return false;
    return value.empty() || (value.front() != ' ' && value.back() != ' ');
}

void WriteConfigFile(std::string_view bytes) {
    std::FILE* file = std::fopen("ZORBIN.CFG", "wb");
    if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
        std::fclose(file) != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::InTempDirectory inTemp;
    std::string_view all(reinterpret_cast<const char*>(data), size);
    std::size_t split = std::min(all.find('\0'), all.size());
    WriteConfigFile(all.substr(0, split));
    Script script(data + std::min(split + 1, size), size - std::min(split + 1, size));

    ide::IdeSettings settings;
    ide::LoadIdeSettings(settings);
    bool standardBase = true;
    while (!script.AtEnd()) {
        switch (script.Byte() % 8) {
        case 0: {
            std::string base = BaseName(script.Text());
            standardBase = base == "ZORBIN";
            ide::config::OpenConfig(base);
            break;
        }
        case 1: {
            std::string key = script.Key();
            std::string value = script.Text();
            std::size_t maxLength = script.Byte();
            if (ide::config::ReadConfigKey(key, value, maxLength) && value.size() > maxLength)
                __builtin_trap();
            break;
        }
        case 2: {
            std::string key = script.Key();
            std::string value = script.Text();
            ide::config::DefineConfigKey(key, value, script.Byte());
            break;
        }
        case 3: {
            std::uint8_t choice = script.Byte();
            std::string value = script.Text().substr(0, 100);
            std::string_view key = Keys[choice % Keys.size()];
            ide::config::WriteConfigKey(key, value);
            // A plain value of a short key line reads back as written.
            std::string back;
            if (standardBase && IsPlain(value) &&
                (!ide::config::ReadConfigKey(key, back, 255) || back != value))
                __builtin_trap();
            break;
        }
        case 4:
            ide::config::NextConfigNumber(static_cast<std::int16_t>(script.Byte() * 129));
            break;
        case 5:
            ide::LoadIdeSettings(settings);
            standardBase = true;
            break;
        case 6: {
            ide::IdeSettingsTexts edited = settings;
            edited.MainSource = script.Text();
            edited.ProgrammerParams = script.Text();
            edited.SpecialVideo = script.Text();
            ide::StoreIdeSettings(settings, edited);
            standardBase = true;
            if (!(settings.MainSource == edited.MainSource &&
                  settings.ProgrammerParams == edited.ProgrammerParams &&
                  settings.SpecialVideo == edited.SpecialVideo))
                __builtin_trap();
            break;
        }
        case 7: {
            std::string text = script.Text();
            std::size_t position = std::min<std::size_t>(script.Byte(), text.size());
            std::size_t before = position;
            ide::config::TakeNumber(text, position, -1);
            if (position < before || position > text.size()) __builtin_trap();
            break;
        }
        }
    }
    return 0;
}
