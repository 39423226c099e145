// Output files created on a thread of their own, in the order asked, while the run goes on:
// emptying a long earlier listing costs about a tenth of a millisecond a megabyte.
#pragma once

#include "common/dos_text_file.h"

#include <atomic>
#include <string>
#include <thread>

namespace asmhost {

class CreationBehind {
public:
    CreationBehind() = default;
    CreationBehind(const CreationBehind&) = delete;
    CreationBehind& operator=(const CreationBehind&) = delete;
    ~CreationBehind() { Finish(); }

    // Whether creating the named file is worth a thread: it replaces a regular file of
    // four megabytes or more, and there is a processor to spare.
    static bool Pays(const std::string& name);
    // Starts creating the file, after the creations asked before; false when no thread could
    // start (the caller then creates it itself).
    bool Create(common::DosFileWriter& file, const std::string& name);
    // Whether the creations asked are done, without waiting.
    bool Done() const { return done_.load(std::memory_order_acquire); }
    // Waits for the creations asked; the file whose creation failed, or nullptr. After a
    // failure no later creation is done.
    const common::DosFileWriter* Finish();
    // Finishes and forgets a failure, for the next run.
    void Forget() {
        Finish();
        failed_ = nullptr;
    }

private:
    std::thread thread_;
    std::atomic<bool> done_ = true;
    const common::DosFileWriter* failed_ = nullptr; // written by the thread before it ends
};

} // namespace asmhost
