#include "ide/app/rescue.h"

#include "ide/app/ide_application.h"
#include "ide/editor/editor_window.h"
#include "platform/editor/file_format.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace ide {

namespace {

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

std::string Rescue(const std::string& fileName, std::string_view text) {
    std::string base = fileName.empty() ? "Untitled" : fileName;
    // The copy is as private as the file it stands for.
    mode_t mode = 0666;
    struct stat info {};
    if (!fileName.empty() && stat(fileName.c_str(), &info) == 0) mode = info.st_mode & 0777;
    for (;;) {
        std::string name = RescueName(base, [](const std::string& candidate) {
            struct stat seen {};
            return lstat(candidate.c_str(), &seen) == 0;
        });
        if (WriteNewFile(name, text, mode)) return "zorbin: " + base + " gesichert als " + name;
        // Another program took the name in the meantime: the next one.
        if (errno != EEXIST) return "zorbin: " + base + " nicht gesichert: " + std::strerror(errno);
    }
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
