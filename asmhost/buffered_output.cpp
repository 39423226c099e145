#include "asmhost/buffered_output.h"

namespace asmhost {

namespace {
constexpr std::size_t PieceSize = 256 * 1024;
} // namespace

BufferedOutput::~BufferedOutput() {
    if (file_.IsOpen()) HandOver();
}

bool BufferedOutput::Create(const std::string& name) {
    pending_.clear();
    if (!file_.Create(name)) return false;
    pending_.reserve(PieceSize);
    return true;
}

bool BufferedOutput::Write(std::string_view text) {
    if (!file_.IsOpen()) return file_.Write(text);
    pending_ += text;
    return pending_.size() < PieceSize || HandOver();
}

bool BufferedOutput::HandOver() {
    bool ok = file_.Write(pending_);
    pending_.clear();
    return ok;
}

bool BufferedOutput::Close() {
    if (!file_.IsOpen()) return true;
    bool ok = pending_.empty() || HandOver();
    ok = file_.Close() && ok;
    std::string().swap(pending_); // the room goes back while no file is written
    return ok;
}

} // namespace asmhost
