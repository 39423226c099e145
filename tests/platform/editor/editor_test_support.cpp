#include "editor_test_support.h"

#include "platform/core/commands.h"

namespace platform::testing {

void SetMarked(EditorCore& editor, const std::string& marked) {
    std::string text;
    std::size_t cursor = 0;
    std::size_t anchor = std::string::npos;
    for (char c : marked) {
        if (c == '|')
            cursor = text.size();
        else if (c == '^')
            anchor = text.size();
        else
            text.push_back(c);
    }
    editor.SetText(text);
    editor.SetSelection(anchor == std::string::npos ? cursor : anchor, cursor);
}

std::string Marked(const EditorCore& editor) {
    std::string text = editor.Buffer().Text();
    std::size_t cursor = editor.Cursor();
    std::size_t anchor = editor.Anchor();
    if (anchor > cursor) {
        text.insert(anchor, "^");
        text.insert(cursor, "|");
    } else {
        text.insert(cursor, "|");
        if (anchor != cursor) text.insert(anchor, "^");
    }
    return text;
}

MessageLog::MessageLog() {
    EditorFlags = efPromptOnReplace | efBackupFiles;
    FindText.clear();
    ReplaceText.clear();
    SearchReplaces = false;
    Clipboard = nullptr;
    EditorMessageHandler = [this](std::uint16_t code, void* info) -> std::uint16_t {
        Question question{code, {}, {}};
        if ((code >= edReadError && code <= edSaveModify) || code == edFileChanged)
            question.text = *static_cast<std::string*>(info);
        if (code == edReplacePrompt) question.where = *static_cast<Point*>(info);
        if (code == edFind) {
            question.text = static_cast<FindData*>(info)->find;
            *static_cast<FindData*>(info) = find;
        }
        if (code == edReplace) {
            auto* data = static_cast<ReplaceData*>(info);
            question.text = data->find + "/" + data->replace;
            *data = replace;
        }
        if (code == edSaveAs) {
            question.text = *static_cast<std::string*>(info);
            *static_cast<std::string*>(info) = saveAsName;
        }
        asked.push_back(question);
        if (answers.empty()) return cmOK;
        std::uint16_t answer = answers.front();
        answers.pop_front();
        return answer;
    };
}

MessageLog::~MessageLog() {
    EditorMessageHandler = nullptr;
}

std::vector<std::uint16_t> MessageLog::Codes() const {
    std::vector<std::uint16_t> codes;
    for (const auto& question : asked)
        codes.push_back(question.code);
    return codes;
}

} // namespace platform::testing
