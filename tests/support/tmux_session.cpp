#include "tests/support/tmux_session.h"

#include "tests/support/run_program.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace test_support {

namespace fs = std::filesystem;

std::string FindInPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        fs::path candidate = fs::path(dir) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return "";
}

bool Eventually(const std::function<bool()>& condition) {
    for (int i = 0; i < 1000; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

TmuxSession::TmuxSession(std::string socket, fs::path workDir)
    : tmux_(FindInPath("tmux")), socket_(std::move(socket)), workDir_(std::move(workDir)) {}

TmuxSession::~TmuxSession() {
    if (started_) Run({"kill-server"});
}

bool TmuxSession::Start(const std::vector<std::string>& command, int width, int height) {
    std::vector<std::string> arguments = {
        "-f", "/dev/null",           "new-session", "-d",
        "-x", std::to_string(width), "-y",          std::to_string(height),
        "-c", workDir_.string()};
    arguments.insert(arguments.end(), command.begin(), command.end());
    // Even a failed start may have left a server behind.
    started_ = true;
    return Run(arguments);
}

bool TmuxSession::Run(std::vector<std::string> arguments, std::string* out) {
    arguments.insert(arguments.begin(), {"-L", socket_});
    ProgramResult result = RunProgram(tmux_, arguments, workDir_);
    if (out != nullptr) *out = result.Stdout;
    return result.Status == 0;
}

bool TmuxSession::SendKeys(std::vector<std::string> keys) {
    keys.insert(keys.begin(), {"send-keys", "-t", "0"});
    return Run(keys);
}

std::string TmuxSession::Screen() {
    std::string text;
    Run({"capture-pane", "-p", "-t", "0"}, &text);
    return text;
}

std::vector<std::string> TmuxSession::Rows() {
    std::istringstream screen(Screen());
    std::vector<std::string> rows;
    for (std::string row; std::getline(screen, row);)
        rows.push_back(row);
    return rows;
}

std::pair<int, int> TmuxSession::Cursor() {
    std::string text;
    Run({"display-message", "-p", "-t", "0", "#{cursor_x} #{cursor_y}"}, &text);
    int x = -1, y = -1;
    std::sscanf(text.c_str(), "%d %d", &x, &y);
    return {x, y};
}

bool TmuxSession::WaitFor(const std::string& text) {
    return Eventually([&] { return Screen().find(text) != std::string::npos; });
}

bool TmuxSession::WaitForGone(const std::string& text) {
    return Eventually([&] { return Screen().find(text) == std::string::npos; });
}

} // namespace test_support
