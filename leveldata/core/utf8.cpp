#include "utf8.h"

namespace utf8 {

std::size_t charlength(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto continues = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xbf) {
        return i < text.size() && byte(i) >= low && byte(i) <= high;
    };
    const unsigned lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xc2 && lead <= 0xdf) {
        return continues(1) ? 2 : 0;
    }
    if (lead >= 0xe0 && lead <= 0xef) {
        // No overlong forms and no surrogates.
        const bool second = lead == 0xe0   ? continues(1, 0xa0)
                            : lead == 0xed ? continues(1, 0x80, 0x9f)
                                           : continues(1);
        return second && continues(2) ? 3 : 0;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        // No overlong forms and nothing past U+10FFFF.
        const bool second = lead == 0xf0   ? continues(1, 0x90)
                            : lead == 0xf4 ? continues(1, 0x80, 0x8f)
                                           : continues(1);
        return second && continues(2) && continues(3) ? 4 : 0;
    }
    return 0;
}

bool wellformed(std::string_view text) {
    while (!text.empty()) {
        const std::size_t n = charlength(text);
        if (n == 0) {
            return false;
        }
        text.remove_prefix(n);
    }
    return true;
}

} // namespace utf8
