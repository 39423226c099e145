#include "asmhost/buffered_output.h"

#include <algorithm>

namespace asmhost {

BufferedOutput::~BufferedOutput() {
    if (Created() && file_.IsOpen()) HandOver();
}

bool BufferedOutput::Create(const std::string& name, CreationBehind* behind) {
    Close();
    failed_ = nullptr;
    behind_ = behind;
    piece_ = std::make_unique_for_overwrite<char[]>(PieceSize);
    if (behind != nullptr && CreationBehind::Pays(name) && behind->Create(file_, name)) return true;
    // After the creations behind, which may fail and end the run before this one.
    if (Created() && file_.Create(name)) return true;
    piece_.reset();
    return false;
}

bool BufferedOutput::Created() {
    if (failed_ == nullptr && behind_ != nullptr) failed_ = behind_->Finish();
    if (failed_ == nullptr) return true;
    filled_ = 0;
    piece_.reset();
    return false;
}

bool BufferedOutput::WriteOnward(std::string_view text) {
    // While the file is created behind, a text that fits is collected instead of waiting.
    if (behind_ != nullptr && !behind_->Done() && piece_ != nullptr &&
        text.size() <= PieceSize - filled_) {
        std::memcpy(piece_.get() + filled_, text.data(), text.size());
        filled_ += text.size();
        return true;
    }
    if (!Created()) return false;
    if (!file_.IsOpen()) return file_.Write(text);
    // A long text fills the piece to its next aligned end only and goes on directly; a short
    // one fills the piece whole.
    std::size_t fill = text.size() >= DirectSize ? (Alignment - filled_ % Alignment) % Alignment
                                                 : PieceSize - filled_;
    fill = std::min(fill, text.size());
    std::memcpy(piece_.get() + filled_, text.data(), fill);
    filled_ += fill;
    text.remove_prefix(fill);
    if (text.empty()) return true;
    bool ok = HandOver();
    std::size_t direct = text.size() >= DirectSize ? text.size() / Alignment * Alignment : 0;
    if (direct != 0) ok = file_.Write(text.substr(0, direct)) && ok;
    text.remove_prefix(direct);
    std::memcpy(piece_.get(), text.data(), text.size());
    filled_ = text.size();
    return ok;
}

bool BufferedOutput::HandOver() {
    bool ok = filled_ == 0 || file_.Write({piece_.get(), filled_});
    filled_ = 0;
    return ok;
}

bool BufferedOutput::Close() {
    if (!Created()) return false;
    if (!file_.IsOpen()) return true;
    bool ok = HandOver();
    ok = file_.Close() && ok;
    piece_.reset(); // the room goes back while no file is written
    behind_ = nullptr;
    return ok;
}

} // namespace asmhost
