#include "ide/editor/editor_message.h"

#include "common/cp437.h"
#include "ide/editor/file_dialogs.h"
#include "ide/editor/search_dialogs.h"
#include "ide/shared/error_box.h"
#include "ide/shared/ide_shell.h"
#include "ide/shared/run_dialog.h"
#include "platform/core/commands.h"
#include "platform/dialogs/message_box.h"
#include "platform/editor/editor_shared.h"

#include <string>

namespace ide {

using common::operator""_cp437;

using namespace platform;

namespace {

const std::string& NameOf(void* info) {
    return *static_cast<const std::string*>(info);
}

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

std::uint16_t EditorMessage(IdeShell& app, std::uint16_t code, void* info) {
    switch (code) {
    case edOutOfMemory:
        return ErrorBox("Zu wenig Speicherplatz für diese Operation."_cp437);
    case edReadError:
        ShowReadError(NameOf(info));
        return cmOK;
    case edWriteError:
        ShowWriteError(NameOf(info));
        return cmOK;
    case edCreateError:
        ShowCreateError(NameOf(info));
        return cmOK;
    case edSaveModify:
        return Question(FormatText("%s wurde geändert. Speichern ?"_cp437, NameOf(info)));
    case edFileChanged:
        return MessageBox(
            FormatText("%s wurde von einem anderen Programm geändert. Überschreiben ?"_cp437,
                       NameOf(info)),
            mfInformation | mfYesButton | mfNoButton);
    case edSaveUntitled:
        return Question("Ohne Dateinamen speichern ??");
    case edSaveAs:
        return RunSaveAsDialog(app, *static_cast<std::string*>(info));
    case edFind:
        return RunSearchDialog(app, BuildFindDialog(), *static_cast<FindData*>(info));
    case edSearchFailed:
        return ErrorBox("Suchwort nicht gefunden.");
    case edReplace:
        return RunSearchDialog(app, BuildReplaceDialog(), *static_cast<ReplaceData*>(info));
    case edReplacePrompt:
        return MessageBoxRect(ReplacePromptBounds(*app.GetDesktop(), *static_cast<Point*>(info)),
                              "Dieses Wort ersetzen ?", mfInformation | mfYesNoCancel);
    default:
        return cmCancel;
    }
}

} // namespace ide
