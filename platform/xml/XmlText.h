// Text helpers of the XML layer: UTF-8 conversion, escaping for the writer and
// the lenient decimal reading that stored profiles rely on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 of a wide text; a wchar_t that is no Unicode scalar value (a lone
// surrogate, beyond U+10FFFF) becomes U+FFFD.
std::string WideToUtf8(std::wstring_view text);

// Wide text of UTF-8; a malformed sequence becomes U+FFFD per bad byte.
std::wstring Utf8ToWide(std::string_view text);

// Escapes UTF-8 text for an attribute value: the predefined entities, tab, LF
// and CR as character references (a reader would otherwise turn them into
// blanks), and every other control character dropped (it would make the file
// unreadable).
std::string EscapeXmlAttribute(std::string_view utf8);
// The same, appended to out.
void AppendEscapedXmlAttribute(std::string& out, std::string_view utf8);
// The same for a wide text, converted as WideToUtf8 converts it, in one pass.
void AppendEscapedXmlAttribute(std::string& out, std::wstring_view text);

// Bytes AppendEscapedXmlAttribute appends for text, which the writer ends at
// its first NUL.
std::size_t EscapedXmlAttributeBytes(std::wstring_view text);
// Bytes of value written in decimal.
std::size_t DecimalBytes(int value);

// Decimal integer the way stored files are read: leading blanks and a sign
// allowed, reading stops at the first other character, no digits give 0, and
// values beyond int saturate.
int ParseDecimal(std::string_view text);
