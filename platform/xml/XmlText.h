// Text helpers of the XML layer: UTF-8 conversion, escaping for the writer and
// the lenient decimal reading that stored profiles rely on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// UTF-8 of a wide text; a wchar_t that is no Unicode scalar value (a lone
// surrogate, beyond U+10FFFF) becomes U+FFFD.
std::string WideToUtf8(std::wstring_view text);

// Wide text of UTF-8; a malformed sequence becomes U+FFFD per bad byte.
std::wstring Utf8ToWide(std::string_view text);

// UTF-8 of one Unicode scalar value into out (room for 4 bytes); returns the
// bytes written.
inline std::size_t EncodeUtf8(char32_t c, char* out)
{
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | (c >> 6));
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (c >> 12));
        out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (c >> 18));
    out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

// The escaping of AppendEscapedXmlAttribute for a wide text, handing the
// bytes to put(const char* bytes, std::size_t count) a run at a time, so
// writers and counters share one set of rules.
template <class Put>
void EscapeXmlAttribute(std::wstring_view text, Put&& put)
{
    char buffer[256];
    std::size_t n = 0;
    for (wchar_t w : text) {
        if (n > sizeof(buffer) - 8) {
            put(buffer, n);
            n = 0;
        }
        const auto c = static_cast<std::uint32_t>(w);
        if (c >= 0x80) {
            const bool scalar = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
            n += EncodeUtf8(scalar ? static_cast<char32_t>(c) : U'\uFFFD', buffer + n);
            continue;
        }
        auto literal = [&](const char* text, std::size_t length) {
            for (std::size_t i = 0; i < length; ++i)
                buffer[n + i] = text[i];
            n += length;
        };
        switch (c) {
        case '&': literal("&amp;", 5); break;
        case '<': literal("&lt;", 4); break;
        case '>': literal("&gt;", 4); break;
        case '"': literal("&quot;", 6); break;
        case '\'': literal("&apos;", 6); break;
        case '\t': literal("&#9;", 4); break;
        case '\n': literal("&#10;", 5); break;
        case '\r': literal("&#13;", 5); break;
        default:
            if (c >= 0x20)
                buffer[n++] = static_cast<char>(c);
            break;  // other control characters are never written
        }
    }
    put(buffer, n);
}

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
