#include "ide/app/rescue.h"

#include "ide/app/ide_application.h"
#include "ide/editor/editor_window.h"
#include "platform/editor/file_format.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace ide {

namespace {

namespace fs = std::filesystem;

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Creates the file anew (never over another one) with the bytes; errno tells a failure.
bool WriteNewFile(const std::string& name, std::string_view bytes, mode_t mode) {
    int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes) && fsync(fd) == 0;
    int saved = errno;
    if (close(fd) != 0 && ok) return false;
    if (!ok) {
        unlink(name.c_str());
        errno = saved;
    }
    return ok;
}

// Writes the text as base.save, or as the next free base.save.N; the name it went to, or none
// with errno telling why.
std::optional<std::string> WriteRescue(const std::string& base, std::string_view text,
                                       mode_t mode) {
    for (;;) {
        std::string name = RescueName(base, [](const std::string& candidate) {
            struct stat seen {};
            return lstat(candidate.c_str(), &seen) == 0;
        });
        if (WriteNewFile(name, text, mode)) return name;
        // Another program took the name in the meantime: the next one.
        if (errno != EEXIST) return std::nullopt;
    }
}

std::string Rescue(const std::string& fileName, std::string_view text) {
    std::string base = fileName.empty() ? "Untitled" : fileName;
    // The copy is as private as the file it stands for.
    mode_t mode = 0666;
    struct stat info {};
    if (!fileName.empty() && stat(fileName.c_str(), &info) == 0) mode = info.st_mode & 0777;
    std::optional<std::string> name = WriteRescue(base, text, mode);
    int error = errno;
    // A folder that takes no file (read-only, gone, full) still leaves the home folder.
    const char* home = std::getenv("HOME");
    if (!name && home != nullptr && *home != '\0')
        name = WriteRescue((fs::path(home) / fs::path(base).filename()).string(), text, mode);
    if (name) return "zorbin: " + base + " gesichert als " + *name;
    return "zorbin: " + base + " nicht gesichert: " + std::strerror(error);
}

} // namespace

std::vector<std::string> RescueModifiedTexts(IdeApplication& app) {
    std::vector<std::string> lines;
    if (app.GetDesktop() == nullptr) return lines;
    for (platform::View* view : app.GetDesktop()->Children()) {
        auto* window = dynamic_cast<EditorWindow*>(view);
        if (window == nullptr || window == app.ClipboardWindow || !window->Editor()->modified)
            continue;
        const IdeEditor& editor = *window->Editor();
        // The bytes a save would write (a UTF-8 file stays UTF-8).
        lines.push_back(Rescue(editor.FileName(),
                               platform::EncodeFile(editor.Buffer().Text(), editor.Encoding())));
    }
    return lines;
}

} // namespace ide
