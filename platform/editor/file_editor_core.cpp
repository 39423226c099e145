#include "file_editor_core.h"

#include "editor_commands.h"
#include "editor_shared.h"

#include <filesystem>

namespace platform {

std::string EditorFileName(const std::string& name) {
    return name.empty() ? name : std::filesystem::absolute(name).lexically_normal().string();
}

void FileEditorCore::SetFileName(const std::string& name) {
    fileName_ = EditorFileName(name);
    Changed(ecFileName);
}

bool FileEditorCore::Load(const std::string& name) {
    SetFileName(name);
    std::string bytes;
    ReadResult result = name.empty() ? ReadResult::Missing : ReadEditorFile(fileName_, bytes);
    switch (result) {
    case ReadResult::Ok:
        break;
    case ReadResult::Missing:
        bytes.clear();
        break;
    case ReadResult::TooLarge:
        AskEditor(ed::OutOfMemory{});
        return false;
    case ReadResult::Failed:
        AskEditor(ed::ReadError{fileName_});
        return false;
    }
    DecodedFile file = DecodeFile(std::move(bytes));
    if (file.text.size() > EditBuffer::MaxSize) {
        AskEditor(ed::OutOfMemory{});
        return false;
    }
    stamp_ = StampOf(fileName_);
    lineEnd_ = LineEndOf(file.text);
    if (file.encoding != encoding_) {
        encoding_ = file.encoding;
        Changed(ecFileName); // the window shows the encoding with the name
    }
    return SetText(file.text);
}

bool FileEditorCore::InsertText(std::string_view text) {
    if (text.find_first_of("\r\n") == std::string_view::npos) return EditorCore::InsertText(text);
    return EditorCore::InsertText(WithLineEnds(text, lineEnd_));
}

bool FileEditorCore::Save() {
    return fileName_.empty() ? SaveAs() : SaveFile();
}

bool FileEditorCore::SaveAs() {
    std::string name = fileName_;
    if (AskEditor(ed::SaveAs{name}) == cmCancel || name.empty()) return false;
    std::string previous = fileName_;
    SetFileName(name);
    // Choosing a name is the decision to overwrite that file.
    if (fileName_ != previous) stamp_ = StampOf(fileName_);
    return SaveFile();
}

bool FileEditorCore::MayOverwrite() {
    DiskStamp now = StampOf(fileName_);
    return !now.exists || now == stamp_ || AskEditor(ed::FileChanged{fileName_}) == cmYes;
}

bool FileEditorCore::SaveFile() {
    if (!MayOverwrite()) return false;
    switch (WriteEditorFile(fileName_, EncodeFile(Buffer().Text(), encoding_),
                            EditorFlags & efBackupFiles)) {
    case WriteResult::Ok:
        break;
    case WriteResult::BackupFailed: {
        std::string backupName = BackupName(fileName_);
        AskEditor(ed::CreateError{backupName});
        return false;
    }
    case WriteResult::CreateFailed:
        AskEditor(ed::CreateError{fileName_});
        return false;
    case WriteResult::WriteFailed:
        AskEditor(ed::WriteError{fileName_});
        return false;
    }
    stamp_ = StampOf(fileName_);
    modified = false;
    Changed(ecState);
    return true;
}

bool FileEditorCore::CanClose() {
    if (!modified || Clipboard == this) return true;
    std::uint16_t answer =
        fileName_.empty() ? AskEditor(ed::SaveUntitled{}) : AskEditor(ed::SaveModify{fileName_});
    if (answer == cmYes) return Save();
    if (answer != cmNo) return false;
    modified = false;
    return true;
}

bool FileEditorCore::ExecuteCommand(std::uint16_t command, bool shift) {
    if (command == cmSave) {
        Save();
        return true;
    }
    if (command == cmSaveAs) {
        SaveAs();
        return true;
    }
    return EditorCore::ExecuteCommand(command, shift);
}

} // namespace platform
