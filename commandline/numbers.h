// Numbers read whole from a program's arguments.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace commandline {

// The number the whole of text spells, or nothing: no sign or space around it, no other
// character after it.
template <typename number> std::optional<number> parsenumber(std::string_view text) {
    number n{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return n;
}

} // namespace commandline
