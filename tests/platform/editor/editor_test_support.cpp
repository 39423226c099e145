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

namespace {

// Notes what a question carries and hands back the log's answers for the dialogs.
struct RecordQuestion {
    Question& question;
    const FindData& find;
    const ReplaceData& replace;
    const std::string& saveAsName;
    void operator()(const ed::ReadError& q) const { question.text = q.fileName; }
    void operator()(const ed::WriteError& q) const { question.text = q.fileName; }
    void operator()(const ed::CreateError& q) const { question.text = q.fileName; }
    void operator()(const ed::SaveModify& q) const { question.text = q.fileName; }
    void operator()(const ed::FileChanged& q) const { question.text = q.fileName; }
    void operator()(const ed::ReplacePrompt& q) const { question.where = q.cursor; }
    void operator()(const ed::Find& q) const {
        question.text = q.data.find;
        q.data = find;
    }
    void operator()(const ed::Replace& q) const {
        question.text = q.data.find + "/" + q.data.replace;
        q.data = replace;
    }
    void operator()(const ed::SaveAs& q) const {
        question.text = q.fileName;
        q.fileName = saveAsName;
    }
    void operator()(const auto&) const {} // the questions that carry nothing
};

} // namespace

MessageLog::MessageLog() {
    EditorFlags = efPromptOnReplace | efBackupFiles;
    FindText.clear();
    ReplaceText.clear();
    SearchReplaces = false;
    Clipboard = nullptr;
    EditorMessageHandler = [this](const EditorQuestion& asking) -> std::uint16_t {
        Question question{CodeOf(asking), {}, {}};
        std::visit(RecordQuestion{question, find, replace, saveAsName}, asking);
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
