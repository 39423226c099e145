// An output file written in large pieces: the text of many lines is collected and handed to
// the file at once, so that a listing of many thousand lines takes few writes.
#pragma once

#include "asmhost/creation_behind.h"
#include "common/dos_text_file.h"

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace asmhost {

class BufferedOutput {
public:
    static constexpr std::size_t PieceSize = 256 * 1024;
    // The system takes text fastest in writes that start and end at multiples of this in the
    // file: it keeps such text in large pages of its cache. Every write but the last does.
    static constexpr std::size_t Alignment = 64 * 1024;
    static_assert(PieceSize % Alignment == 0);
    // Most of a text this long goes to the file directly, not through the collected piece.
    static constexpr std::size_t DirectSize = 16 * 1024;

    BufferedOutput() = default;
    BufferedOutput(const BufferedOutput&) = delete;
    BufferedOutput& operator=(const BufferedOutput&) = delete;
    // What is still collected goes to the file, as it does when a program ends with the
    // file open.
    ~BufferedOutput();

    // Creates the file, or empties the one that is there: a run that is killed leaves only
    // what it wrote, never the rest of an earlier file after it. Given a creation behind
    // (which outlives the file), a file that pays for it is created on its thread; every
    // hand-over and the close first wait for the creations behind, and after one failed,
    // they fail with its error and name.
    bool Create(const std::string& name, CreationBehind* behind = nullptr);
    // False when the file is not open or handing text to it failed (Error() tells why).
    bool Write(std::string_view text) {
        if (text.size() > PieceSize - filled_ || text.size() >= DirectSize || piece_ == nullptr)
            return WriteOnward(text);
        std::memcpy(piece_.get() + filled_, text.data(), text.size());
        filled_ += text.size();
        return true;
    }
    // Hands over the rest and closes; false when that or an earlier write failed.
    bool Close();

    // Of the file that failed: after a creation behind, the one whose creation failed.
    int Error() const { return Failing().Error(); }
    const std::string& Name() const { return Failing().Name(); }

private:
    // The text after the collected piece, which it does not fit.
    bool WriteOnward(std::string_view text);
    bool HandOver();
    // Waits for the creation behind; after a failed one the collected text is dropped, as
    // the run ends where that creation would have ended it.
    bool Created();
    const common::DosFileWriter& Failing() const { return failed_ != nullptr ? *failed_ : file_; }

    common::DosFileWriter file_;
    std::unique_ptr<char[]> piece_; // while the file is open
    std::size_t filled_ = 0;
    CreationBehind* behind_ = nullptr; // while the file is open
    const common::DosFileWriter* failed_ = nullptr;
};

} // namespace asmhost
