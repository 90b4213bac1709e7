#pragma once

#include <string>
#include <string_view>

namespace kvarvin {

// Windows-1251 is the code page of the settings file, the result file and the currency names.
// Characters it cannot hold become '?'; malformed UTF-8 does too.
std::string utf8ToCp1251(std::string_view utf8);
std::string cp1251ToUtf8(std::string_view bytes);

// Keeps the first `count` characters of a text as the one-byte code page sees them.
std::string firstCp1251Characters(std::string_view utf8, std::size_t count);

}  // namespace kvarvin
