#include "convert/to_digits.h"

namespace dervolis::convert {
std::string keistiiskaiciu(std::string_view, Mode) { return {}; } // being written
} // namespace dervolis::convert
