#include "hex_text.h"

namespace common {

std::string Hex2(unsigned value) {
    std::string out(2, ' ');
    PutHex2(out.data(), value);
    return out;
}

std::string Hex4(unsigned value) {
    std::string out(4, ' ');
    PutHex4(out.data(), value);
    return out;
}

std::string Bin14(unsigned value) {
    std::string out(Bin14Width, ' ');
    PutBin14(out.data(), value);
    return out;
}

} // namespace common
