// zorbin in tmux: each test has a fresh work directory and a tmux server of its own.
#pragma once

#include "tests/support/run_program.h"
#include "tests/support/tmux_session.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace zorbin_e2e {

class ZorbinTmuxTest : public testing::Test {
protected:
    // The prefix names each test's work directory and socket.
    explicit ZorbinTmuxTest(std::string prefix) : prefix_(std::move(prefix)) {}

    // Skips without zorbin or tmux; a derived SetUp goes on only if this one did not skip.
    void SetUp() override {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        dir_ = test_support::FreshDirectory(prefix_ + "_" + name);
        socket_ = prefix_ + "_" + std::to_string(getpid()) + "_" + name;
        tmux_ = std::make_unique<test_support::TmuxSession>(socket_, dir_);
        if (!tmux_->Installed()) GTEST_SKIP() << "tmux is not installed";
    }
    // Ends this tmux server and takes a new one on a socket of its own: a session started on
    // the old socket at once may reach the old server while it still ends, and fail.
    void NewTmuxServer(const std::string& round) {
        tmux_ = std::make_unique<test_support::TmuxSession>(socket_ + "_" + round, dir_);
    }
    // Ending the session hangs zorbin up, which may still write its .save files: the
    // directory goes once they are written.
    void TearDown() override {
        tmux_.reset();
        if (dir_.empty()) return;
        test_support::Eventually([&] {
            std::error_code error;
            std::filesystem::remove_all(dir_, error);
            return !error;
        });
    }

    std::string Screen() { return tmux_->Screen(); }
    bool WaitFor(const std::string& text) { return tmux_->WaitFor(text); }
    bool WaitForGone(const std::string& text) { return tmux_->WaitForGone(text); }
    void Keys(const std::vector<std::string>& keys) { ASSERT_TRUE(tmux_->SendKeys(keys)); }
    void Type(const std::string& text) { Keys({"-l", text}); }

    std::unique_ptr<test_support::TmuxSession> tmux_;
    std::filesystem::path dir_;

private:
    std::string prefix_;
    std::string socket_;
};

} // namespace zorbin_e2e
