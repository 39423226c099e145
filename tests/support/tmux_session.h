// A program under test in a tmux session of its own: start it, send it keys, read its screen.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

// The full name of an executable on PATH, or empty.
std::string FindInPath(const std::string& name);

// Waits for a condition that the program under test brings about; gives up after a while.
bool Eventually(const std::function<bool()>& condition);

class TmuxSession {
public:
    // A tmux server on its own socket; its commands run in workDir, which must exist.
    TmuxSession(std::string socket, std::filesystem::path workDir);
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // Whether tmux is installed; a test without it skips itself.
    bool Installed() const { return !tmux_.empty(); }

    // A detached session of the size, in workDir, running the command: one word is a shell
    // command line, more are a program and its arguments.
    bool Start(const std::vector<std::string>& command, int width = 80, int height = 25);
    // One tmux command on this server, its standard output into out.
    bool Run(std::vector<std::string> arguments, std::string* out = nullptr);
    // send-keys to the pane: key names, or -l with text, or -H with bytes in hex.
    bool SendKeys(std::vector<std::string> keys);
    // The pane's rows, each ended by a new-line.
    std::string Screen();
    // The same rows apart, without their new-lines.
    std::vector<std::string> Rows();
    // The pane cell of the terminal cursor, (-1, -1) if tmux does not tell.
    std::pair<int, int> Cursor();
    bool WaitFor(const std::string& text);
    bool WaitForGone(const std::string& text);

private:
    std::string tmux_;
    std::string socket_;
    std::filesystem::path workDir_;
    bool started_ = false;
};

} // namespace test_support
