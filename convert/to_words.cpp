#include "convert/to_words.h"

namespace dervolis::convert {
std::string keistiiteksta(std::string_view, Mode) { return {}; } // being written
} // namespace dervolis::convert
