/*
 * Creates one file at a time on a second thread, each creation joining the one before, so the file
 * may be used only after Finish.
 */
#include "asmhost/creation_behind.h"

#include "common/processors.h"

#include <cstdint>
#include <new>
#include <sys/stat.h>
#include <system_error>

namespace asmhost {

namespace {

// Below this a thread costs more than emptying the file saves.
constexpr std::int64_t LongFile = std::int64_t{4} << 20;

} // namespace

// A missing file gives false, having nothing to empty; one of exactly 4194304 bytes is long
// enough.
bool CreationBehind::Pays(const std::string& name) {
    struct stat status {};
    return ::stat(name.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           status.st_size >= LongFile && common::ProcessorsToRunOn() > 1;
}

bool CreationBehind::Create(common::DosFileWriter& file, const std::string& name) {
    if (Finish() != nullptr) return true; // an earlier creation failed: this one is not done
    done_.store(false, std::memory_order_relaxed);
    try {
        // The name is copied, but the file is held by reference and must stay in place until the
        // join.
        thread_ = std::thread([this, &file, name] {
            if (!file.Create(name)) failed_ = &file;
            done_.store(true, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        done_.store(true, std::memory_order_relaxed);
        return false;
    } catch (const std::bad_alloc&) {
        done_.store(true, std::memory_order_relaxed);
        return false;
    }
    return true;
}

const common::DosFileWriter* CreationBehind::Finish() {
    // The join makes the thread's write to failed_ readable here; failed_ is never cleared, so the
    // first failure stops later creations too.
    if (thread_.joinable()) thread_.join();
    return failed_;
}

} // namespace asmhost
