// The file-open dialog: a name line with its history, the listed directory's subdirectories
// and matching files, the directory shown below them, and a default button and Cancel. Its
// data record is the file name as the file system knows it: it starts from the name given
// and hands back the chosen file's full name. The name line and the list show names as the
// screen does, and a listed entry keeps its own bytes.
#pragma once

#include "platform/dialogs/dialog.h"
#include "platform/dialogs/input_line.h"
#include "platform/filedialogs/file_list.h"
#include "platform/filedialogs/name_resolution.h"
#include "platform/filedialogs/path_line.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

// The title of the default button: "~O~pen" or "O~K~"; both end the dialog with cmOK.
enum class FileDialogButton { Open, OK };

class FileDialog : public Dialog {
public:
    // Lists the current directory with the wildcard (as typed on the screen), which the name
    // line starts with.
    FileDialog(const std::string& wildcard, std::string title, std::string inputLabel,
               FileDialogButton button, std::uint16_t historyNumber);

    const std::filesystem::path& Directory() const { return directory_; }
    const std::string& Wildcard() const { return wildcard_; }
    InputLine* NameLine() const { return name_; }
    FileList* Files() const { return files_; }
    PathLine* Info() const { return info_; }

    // cmOK takes the name line: a directory or a pattern is listed and the dialog goes on, a
    // file ends it with the file's full name in the name line. The list's focused entry shows
    // in the name line, and a chosen entry is taken as if typed.
    void HandleEvent(Event& event) override;
    // The name given is shown as the dialog starts: its directory and pattern listed.
    void SetData(const DataRecord& record, std::size_t& at) override;
    void GetData(DataRecord& record) const override;

private:
    // Lists what a name (of the file system) resolves to and puts the wildcard (a directory
    // or pattern) or the full name (a file) into the name line.
    NameResolution ShowName(const std::string& name);
    // What the name line names on the file system: a focused entry or the chosen file shown
    // unchanged keeps its bytes, anything else is taken as typed.
    std::string LineName() const;
    // An entry as the name line takes it: a directory with the wildcard after it.
    std::string EntryName(const DirectoryEntry& entry) const;
    // Whether the name line names a file; a bad directory is reported.
    bool TakeName();
    void ShowDirectory(const std::filesystem::path& directory, std::string wildcard);
    void ShowFocusedEntry();

    std::filesystem::path directory_;
    std::string wildcard_ = "*";
    std::string chosen_; // the file the name line named last
    InputLine* name_;
    FileList* files_;
    PathLine* info_;
};

} // namespace platform
