#include "ide/assemble/programmer.h"
#include "platform/process/child_program.h"

#include <cctype>

namespace ide {

namespace {

// One word of the template with %p, %f and %e replaced.
std::string ExpandWord(std::string_view word, const common::FileNameParts& name) {
    std::string result;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '%') {
            result += word[i];
            continue;
        }
        if (++i == word.size()) break;
        switch (std::toupper(static_cast<unsigned char>(word[i]))) {
        case 'P':
            result += name.Directory;
            break;
        case 'F':
            result += name.BaseName;
            break;
        case 'E':
            result += name.Extension;
            break;
        default:
            break;
        }
    }
    return result;
}

} // namespace

std::vector<std::string> ExpandProgrammerParams(std::string_view templ,
                                                const common::FileNameParts& name) {
    std::vector<std::string> arguments;
    for (const std::string& word : platform::SplitTemplateWords(templ)) {
        std::string argument = ExpandWord(word, name);
        if (!argument.empty()) arguments.push_back(std::move(argument));
    }
    return arguments;
}

} // namespace ide
