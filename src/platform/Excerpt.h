#pragma once
// Outside text quoted in an error message: bounded and made harmless for a
// terminal.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// The first `maxChars` characters of `text` (UTF-8), with "…" appended when
// there were more. Control characters are shown escaped (\n, \t, \r, \e as
// \x1b …) and bytes that are not UTF-8 as \xHH, so that no terminal escape
// reaches the screen raw.
std::string Excerpt(std::string_view text, size_t maxChars = 80);

}  // namespace eng
