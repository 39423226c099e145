#include "asmhost/buffered_output.h"

namespace asmhost {

BufferedOutput::~BufferedOutput() {
    if (file_.IsOpen()) HandOver();
}

bool BufferedOutput::Create(const std::string& name) {
    Close();
    if (!file_.Create(name)) return false;
    piece_ = std::make_unique_for_overwrite<char[]>(PieceSize);
    return true;
}

bool BufferedOutput::WriteOnward(std::string_view text) {
    if (!file_.IsOpen()) return file_.Write(text);
    bool ok = HandOver();
    if (text.size() >= DirectSize) return file_.Write(text) && ok;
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
    if (!file_.IsOpen()) return true;
    bool ok = HandOver();
    ok = file_.Close() && ok;
    piece_.reset(); // the room goes back while no file is written
    return ok;
}

} // namespace asmhost
