// The encodings an XML file may come in, read as UTF-8: UTF-16 and UTF-32 by
// their byte-order mark or their "<?" start, Latin-1 by the declaration.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Appends the UTF-8 of code point c; one that is no Unicode scalar value (a
// lone surrogate, beyond U+10FFFF) as U+FFFD.
void AppendUtf8(std::string& out, std::uint32_t c);

// Puts the UTF-8 of bytes in another encoding into converted and returns
// true; for bytes in UTF-8 already returns false, with skip the bytes of a
// byte-order mark to drop.
bool ConvertToUtf8(std::string_view bytes, std::string& converted, std::size_t& skip);
