#include "ide/editor/editor_message.h"

#include "common/cp437.h"
#include "ide/editor/file_dialogs.h"
#include "ide/editor/search_dialogs.h"
#include "ide/shared/error_box.h"
#include "ide/shared/ide_shell.h"
#include "ide/shared/run_dialog.h"
#include "platform/core/commands.h"
#include "platform/core/screen_names.h"
#include "platform/dialogs/message_box.h"
#include "platform/editor/editor_shared.h"

#include <string>

namespace ide {

using common::operator""_cp437;

using namespace platform;

namespace {

std::uint16_t ErrorBox(std::string_view text) {
    MessageBox(text, mfError | mfOKButton);
    return cmOK;
}

std::uint16_t Question(std::string_view text) {
    return MessageBox(text, mfInformation | mfYesNoCancel);
}

template <typename Data>
std::uint16_t RunSearchDialog(IdeShell& app, std::unique_ptr<platform::Dialog> dialog, Data& data) {
    DataRecord record = ToRecord(data);
    std::uint16_t result = RunDialog(app, std::move(dialog), &record);
    if (result != cmCancel) FromRecord(record, data);
    return result;
}

} // namespace

Rect ReplacePromptBounds(const View& desktop, Point cursor) {
    Point size = desktop.Size();
    Rect bounds = Rect(0, 1, 40, 8).Moved((size.x - 40) / 2, 0);
    int belowPrompt = desktop.MakeGlobal(bounds.b).y + 1;
    if (cursor.y <= belowPrompt) bounds = bounds.Moved(0, size.y - 2 - bounds.b.y);
    return bounds;
}

std::uint16_t EditorMessage(IdeShell& app, const EditorQuestion& question) {
    // One answer per question; a question without one does not compile.
    struct Answers {
        IdeShell& app;
        std::uint16_t operator()(const ed::OutOfMemory&) const {
            return ErrorBox("Zu wenig Speicherplatz für diese Operation."_cp437);
        }
        std::uint16_t operator()(const ed::ReadError& q) const {
            ShowReadError(q.fileName);
            return cmOK;
        }
        std::uint16_t operator()(const ed::WriteError& q) const {
            ShowWriteError(q.fileName);
            return cmOK;
        }
        std::uint16_t operator()(const ed::CreateError& q) const {
            ShowCreateError(q.fileName);
            return cmOK;
        }
        std::uint16_t operator()(const ed::SaveModify& q) const {
            return Question(
                FormatText("%s wurde geändert. Speichern ?"_cp437, NameForScreen(q.fileName)));
        }
        std::uint16_t operator()(const ed::FileChanged& q) const {
            return MessageBox(
                FormatText("%s wurde von einem anderen Programm geändert. Überschreiben ?"_cp437,
                           NameForScreen(q.fileName)),
                mfInformation | mfYesButton | mfNoButton);
        }
        std::uint16_t operator()(const ed::SaveUntitled&) const {
            return Question("Ohne Dateinamen speichern ??");
        }
        std::uint16_t operator()(const ed::SaveAs& q) const {
            return RunSaveAsDialog(app, q.fileName);
        }
        std::uint16_t operator()(const ed::Find& q) const {
            return RunSearchDialog(app, BuildFindDialog(), q.data);
        }
        std::uint16_t operator()(const ed::SearchFailed&) const {
            return ErrorBox("Suchwort nicht gefunden.");
        }
        std::uint16_t operator()(const ed::Replace& q) const {
            return RunSearchDialog(app, BuildReplaceDialog(), q.data);
        }
        std::uint16_t operator()(const ed::ReplacePrompt& q) const {
            return MessageBoxRect(ReplacePromptBounds(*app.GetDesktop(), q.cursor),
                                  "Dieses Wort ersetzen ?", mfInformation | mfYesNoCancel);
        }
    };
    return std::visit(Answers{app}, question);
}

} // namespace ide
