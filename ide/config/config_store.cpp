#include "ide/config/config_store.h"

#include "common/dos_text_file.h"
#include "common/safe_replace.h"
#include "ide/config/key_line.h"
#include "ide/config/number_token.h"

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace ide::config {

namespace {

constexpr std::size_t MaxBaseName = 40;
constexpr std::string_view LineEnd = "\r\n";
constexpr char CtrlZ = 0x1A;

// The one store of the program.
std::string BaseName;
bool Usable = false;
std::string NumberText;
std::size_t NumberPosition = 0;
// Kept between reads: a file unchanged since the last key is opened again but not reread.
common::DosTextReader KeyReader;

std::string FileName(std::string_view extension) {
    return BaseName + std::string(extension);
}
std::string ConfigName() {
    return FileName(".CFG");
}
std::string TempName() {
    return FileName(".$$$");
}
std::string BackupName() {
    return FileName(".BAK");
}

bool OpensForReading(const std::string& name) {
    common::DosTextReader reader;
    return common::OpenForRead(reader, name);
}

// Creates an empty file, but never empties one that exists and only could not be read.
bool CreateEmpty(const std::string& name) {
    int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    return fd >= 0 && close(fd) == 0;
}

bool ReadAllBytes(const std::string& name, std::string& bytes) {
    std::ifstream file(name, std::ios::binary);
    if (!file) return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

void StartNumbers(std::string_view text) {
    NumberText = text.substr(0, common::MaxLineLength);
    NumberPosition = 0;
}

// The new line goes after the last line the reader sees: before a Ctrl-Z, and on a line
// of its own even when the last line has no line end.
bool AppendLine(const std::string& line) {
    std::string content;
    if (!ReadAllBytes(ConfigName(), content)) return false;
    content.resize(std::min(content.find(CtrlZ), content.size()));
    if (!content.empty() && content.back() != '\n' && content.back() != '\r') content += LineEnd;
    content += line;
    content += LineEnd;
    return common::ReplaceFileSafely(ConfigName(), content, "", TempName()) ==
           common::ReplaceResult::Ok;
}

} // namespace

bool OpenConfig(std::string_view baseName) {
    Usable = false;
    if (baseName.size() > MaxBaseName) return false;
    BaseName = baseName;
    Usable = OpensForReading(ConfigName()) || CreateEmpty(ConfigName());
    return Usable;
}

bool ReadConfigKey(std::string_view key, std::string& value, std::size_t maxLength) {
    StartNumbers(value);
    if (!Usable) return false;
    common::DosTextReader& reader = KeyReader;
    if (!common::OpenForRead(reader, ConfigName())) return false;
    std::string line;
    while (!reader.AtEnd() && reader.ReadLine(line)) {
        if (LineBelongsToKey(line, key)) {
            value = KeyLineValue(line, maxLength);
            StartNumbers(value);
            return true;
        }
    }
    return false;
}

void DefineConfigKey(std::string_view key, std::string& value, std::size_t maxLength) {
    if (ReadConfigKey(key, value, maxLength) || !Usable) return;
    AppendLine(KeyLine(key, value));
}

bool WriteConfigKey(std::string_view key, std::string_view value) {
    if (!Usable) return false;
    common::DosTextReader reader;
    if (!common::OpenForRead(reader, ConfigName())) return false;
    std::string keyLine = KeyLine(key, value);
    std::string content;
    bool found = false;
    std::string line;
    while (!reader.AtEnd()) {
        if (!reader.ReadLine(line)) return false; // an incomplete copy must not replace the file
        if (LineBelongsToKey(line, key)) {
            line = keyLine;
            found = true;
        } else if (line.size() <= 2) {
            continue;
        }
        content += line;
        content += LineEnd;
    }
    if (reader.Error() != 0) return false;
    reader.Close();
    if (!found) {
        content += keyLine;
        content += LineEnd;
    }
    return common::ReplaceFileSafely(ConfigName(), content, BackupName(), TempName()) ==
           common::ReplaceResult::Ok;
}

std::string ConfigFileName() {
    return ConfigName();
}

std::int16_t NextConfigNumber(std::int16_t fallback) {
    return TakeNumber(NumberText, NumberPosition, fallback);
}

} // namespace ide::config
