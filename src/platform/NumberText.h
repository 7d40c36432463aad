#pragma once
// Numbers as text, the same under every process locale: '.' is always the
// decimal point and no digit grouping is ever added (std::to_chars, never
// printf or streams).
#include <string>

namespace eng {

// At most `significant` significant digits, as printf's "%.Ng" would print
// them in the C locale: 1000, 992.1, -8, 1e+07.
std::string GeneralText(double value, int significant);

// Exactly `decimals` digits after the point (0 to 17), as printf's "%.Nf"
// would print them in the C locale: 7.9, 1.50, -8.0.
std::string FixedText(double value, int decimals);

// The shortest text that reads back as the same double: 0.1, 2.5, 1e+30.
std::string ShortestText(double value);
// The shortest text that reads back as the same float: 0.3, not 0.30000001.
std::string ShortestText(float value);

}  // namespace eng
