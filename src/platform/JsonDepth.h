#pragma once
// A guard for JSON text from files: its nesting depth, counted before the text
// is parsed, so that absurdly nested input is refused before any recursive
// walk of the parsed tree (printing, copying, checking) can exhaust the stack.
#include <cstddef>
#include <string_view>

namespace eng {

// Deepest nesting of arrays and objects in `text` (brackets inside strings
// do not count); 0 for a scalar. Counting stops once `limit` is exceeded.
size_t JsonNestingDepth(std::string_view text, size_t limit);

// The bound the engine's loaders apply: far beyond any file of ours.
inline constexpr size_t kMaxJsonDepth = 64;

}  // namespace eng
