// Editors written as text with marks, and a message callback that records and answers.
#pragma once

#include "platform/editor/editor_core.h"
#include "platform/editor/editor_shared.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace platform::testing {

// "ab|cd": the text with '|' at the cursor; "a^bc|d" also marks the selection's anchor.
void SetMarked(EditorCore& editor, const std::string& marked);
std::string Marked(const EditorCore& editor);

struct Question {
    std::uint16_t code;
    std::string text; // the file name, for the codes that carry one
    Point where;      // for the replacement prompt
};

// Installs itself as the message callback and puts the shared editor state back.
class MessageLog {
public:
    MessageLog();
    ~MessageLog();
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    std::vector<Question> asked;
    std::deque<std::uint16_t> answers; // cmOK once these are used up
    FindData find;                     // what the find dialog hands back
    ReplaceData replace;
    std::string saveAsName;

    std::vector<std::uint16_t> Codes() const;
};

} // namespace platform::testing
