#include "ide/assemble/assemble_active.h"

#include "asmcore/assembler.h"
#include "ide/assemble/ide_assembler_host.h"
#include "ide/assemble/listing_dialog.h"
#include "ide/editor/editor_window.h"
#include "ide/shared/error_box.h"
#include "ide/shared/ide_commands.h"
#include "platform/core/command_set.h"
#include "platform/core/screen_names.h"
#include "platform/editor/file_format.h"

namespace ide {

namespace {

void ShowFileFailure(const AssemblyOutcome& outcome) {
    switch (outcome.Failure) {
    case FileFailureKind::Read:
        ShowReadError(outcome.FileName);
        break;
    case FileFailureKind::Create:
        ShowCreateError(outcome.FileName);
        break;
    case FileFailureKind::Write:
        ShowWriteError(outcome.FileName);
        break;
    }
}

// The core counts the bytes of a line; a window shows a UTF-8 file through code page 437,
// where the column is the one of the character those bytes name.
std::int16_t EditorErrorColumn(IdeShell& app) {
    auto* window = dynamic_cast<EditorWindow*>(app.GetDesktop()->Current());
    if (asmcore::IncludeDepth != 0 || window == nullptr ||
        window->Editor()->Encoding() != platform::FileEncoding::Utf8)
        return asmcore::LineColumn;
    return static_cast<std::int16_t>(
        platform::CharColumnOfUtf8(asmcore::LineText, asmcore::LineColumn));
}

// Shows the outcome of a run as F9 and Alt-P do; a success only when announced.
void ShowOutcome(IdeShell& app, const AssemblyOutcome& outcome, bool announceSuccess) {
    switch (outcome.Result) {
    case RunResult::Success:
        if (announceSuccess) app.ResultState = ResultState::Succeeded;
        platform::EnableCommand(cmIdeRunProgrammer);
        break;
    case RunResult::SourceError:
        app.ErrorLine = static_cast<std::int16_t>(asmcore::LineNumber - 1);
        app.ErrorColumn = EditorErrorColumn(app);
        app.ResultState = ResultState::MoveToError;
        break;
    case RunResult::SourceNotFound:
        ShowCentredError(
            {"kann Datei", platform::NameForScreen(outcome.FileName), "nicht finden!"});
        break;
    case RunResult::FileFailure:
        ShowFileFailure(outcome);
        break;
    case RunResult::OutputIsSource:
        ShowOutputIsSourceError(outcome.FileName);
        break;
    case RunResult::Cancelled:
        break;
    }
}

} // namespace

void AssembleActive(IdeShell& app, std::uint16_t command, const std::string& sourceName) {
    if (sourceName.empty()) return;
    ShowOutcome(app,
                AssembleSource(sourceName, command == cmIdePrintList,
                               [&app](std::string& name) { return ChooseListingName(app, name); }),
                true);
}

bool AssembleForDebugging(IdeShell& app, const std::string& sourceName, AssemblyOutcome& outcome) {
    outcome = AssembleSource(sourceName, false, [](std::string&) { return false; });
    ShowOutcome(app, outcome, false);
    return outcome.Result == RunResult::Success;
}

} // namespace ide
