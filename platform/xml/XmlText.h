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

namespace xml_detail {

// How each ASCII character is written in an attribute value: itself, a
// predefined entity or character reference, or nothing (a control character).
struct EscapedAscii {
    char bytes[6];
    std::uint8_t size;
};

constexpr EscapedAscii EscapeAscii(char c)
{
    auto entity = [](const char* text) {
        EscapedAscii e{};
        while (text[e.size] != '\0') {
            e.bytes[e.size] = text[e.size];
            ++e.size;
        }
        return e;
    };
    switch (c) {
    case '&': return entity("&amp;");
    case '<': return entity("&lt;");
    case '>': return entity("&gt;");
    case '"': return entity("&quot;");
    case '\'': return entity("&apos;");
    case '\t': return entity("&#9;");
    case '\n': return entity("&#10;");
    case '\r': return entity("&#13;");
    default: break;
    }
    EscapedAscii e{};
    if (static_cast<unsigned char>(c) >= 0x20) {
        e.bytes[0] = c;
        e.size = 1;
    }
    return e;
}

struct EscapedAsciiTable {
    EscapedAscii entry[128];
};

constexpr EscapedAsciiTable MakeEscapedAsciiTable()
{
    EscapedAsciiTable table{};
    for (int c = 0; c < 128; ++c)
        table.entry[c] = EscapeAscii(static_cast<char>(c));
    return table;
}

inline constexpr EscapedAsciiTable kEscapedAscii = MakeEscapedAsciiTable();

inline bool IsScalarValue(std::uint32_t c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

}  // namespace xml_detail

// Most bytes one wide character escapes to.
inline constexpr std::size_t kMaxEscapedCharBytes = 6;

// The escaping of AppendEscapedXmlAttribute for a wide text, written at out,
// which has room for kMaxEscapedCharBytes per character; returns the end of
// what was written. Writers and counters share its one table of rules.
inline char* EscapeXmlAttributeInto(std::wstring_view text, char* out)
{
    for (wchar_t w : text) {
        const auto c = static_cast<std::uint32_t>(w);
        if (c < 0x80) {
            const xml_detail::EscapedAscii& e = xml_detail::kEscapedAscii.entry[c];
            if (e.size == 1) {
                *out++ = static_cast<char>(c);
            } else {
                // The room covers a whole entity at any character.
                for (std::size_t i = 0; i < kMaxEscapedCharBytes; ++i)
                    out[i] = e.bytes[i];
                out += e.size;
            }
            continue;
        }
        out += EncodeUtf8(xml_detail::IsScalarValue(c) ? static_cast<char32_t>(c) : U'\uFFFD', out);
    }
    return out;
}

// A text up to its first NUL, where the writers end names and values. A
// plain loop: names and step texts are short, a library search costs more.
template <class View>
View UpToNul(View text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == typename View::value_type{})
            return text.substr(0, i);
    }
    return text;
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
inline std::size_t DecimalBytes(int value)
{
    const long long wide = value;
    const unsigned long long magnitude = static_cast<unsigned long long>(wide < 0 ? -wide : wide);
    std::size_t bytes = value < 0 ? 2 : 1;
    for (unsigned long long limit = 10; limit <= magnitude; limit *= 10)
        ++bytes;
    return bytes;
}

// Decimal integer the way stored files are read: leading blanks and a sign
// allowed, reading stops at the first other character, no digits give 0, and
// values beyond int saturate.
int ParseDecimal(std::string_view text);
// The same, giving the position where the reading stopped.
std::size_t ParseDecimalPrefix(std::string_view text, int& value);
