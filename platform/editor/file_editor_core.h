// An editor bound to a file: loading, saving with backup, save as, the close question.
#pragma once

#include "editor_core.h"
#include "editor_file.h"
#include "file_format.h"

#include <string>

namespace platform {

// A file name as an editor keeps it: absolute, without "." and ".." parts; empty stays empty.
std::string EditorFileName(const std::string& name);

class FileEditorCore : public EditorCore {
public:
    // The full name with its directory; empty for an untitled text.
    const std::string& FileName() const { return fileName_; }

    // How the text is written to the file, and the line end it uses (CR LF for a new file).
    FileEncoding Encoding() const { return encoding_; }
    std::string_view LineEnd() const { return lineEnd_; }

    // Loads the named file; a name that does not exist gives an empty text with that
    // name. False, reported, when the file cannot be read or is too long.
    bool Load(const std::string& name);
    // Saves under the file's name, asking for one when there is none.
    bool Save();
    bool SaveAs();
    // Writes the text to the file's name; failures are reported, the text stays modified.
    // When another program changed the file since it was read or last written, asks first:
    // anything but Yes leaves the file alone.
    bool SaveFile();
    // Whether a modified text may be closed: asks to save it, Cancel keeps it.
    bool CanClose();

    bool ExecuteCommand(std::uint16_t command, bool shift = false) override;
    // Every line break inserted (Enter, paste) is the file's own line end.
    bool InsertText(std::string_view text) override;

private:
    void SetFileName(const std::string& name);
    bool MayOverwrite();

    std::string fileName_;
    DiskStamp stamp_; // the file as it was last read or written
    FileEncoding encoding_ = FileEncoding::Bytes;
    std::string lineEnd_ = "\r\n";
};

} // namespace platform
