// UTF-8 as the texts beside the levels are written: well formed, no overlong forms, no
// surrogates, nothing past U+10FFFF.
#pragma once

#include <cstddef>
#include <string_view>

namespace utf8 {

// The length of the well-formed UTF-8 character that begins text, or 0.
std::size_t charlength(std::string_view text);

// Whether all of text is well-formed UTF-8.
bool wellformed(std::string_view text);

} // namespace utf8
