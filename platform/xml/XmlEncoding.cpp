/*
 * Turns the raw bytes of an XML file into UTF-8 text for parsing. ConvertToUtf8 recognises the
 * encoding from a byte-order mark, from how "<" or "<?" is laid out in 2- or 4-byte units, or from
 * a Latin-1 declaration. It then converts through UnitsToUtf8 or byte by byte. Every code point is
 * written by AppendUtf8, which puts U+FFFD for anything that is not a Unicode scalar value.
 */
#include "platform/xml/XmlEncoding.h"

#include "platform/xml/XmlText.h"

namespace {

bool IsXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Code units of unitBytes bytes, big- or little-endian, as UTF-8; UTF-16
// surrogate pairs joined, anything unpaired or beyond Unicode U+FFFD.
std::string UnitsToUtf8(std::string_view bytes, int unitBytes, bool bigEndian)
{
    std::string out;
    out.reserve(bytes.size());
    // Gathers one code unit from unitBytes bytes, most significant byte first.
    auto unit = [&](std::size_t i) {
        std::uint32_t v = 0;
        for (int k = 0; k < unitBytes; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(bigEndian ? k : unitBytes - 1 - k)]);
            v = (v << 8) | b;
        }
        return v;
    };
    // The bytes of a last, incomplete unit are dropped.
    const std::size_t n = bytes.size() / static_cast<std::size_t>(unitBytes);
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t c = unit(i * static_cast<std::size_t>(unitBytes));
        if (unitBytes == 2 && c >= 0xD800 && c <= 0xDBFF && i + 1 < n) {
            const std::uint32_t low = unit((i + 1) * static_cast<std::size_t>(unitBytes));
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        AppendUtf8(out, c);
    }
    return out;
}

bool StartsWith(std::string_view text, std::string_view head)
{
    return text.substr(0, head.size()) == head;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // Setting bit 0x20 on both sides makes ASCII letters that differ only in case compare equal.
    for (std::size_t i = 0; i < a.size(); ++i)
        if ((a[i] | ' ') != (b[i] | ' '))
            return false;
    return true;
}

// The encoding a declaration at the start of a byte-oriented text names.
bool DeclaresLatin1(std::string_view text)
{
    if (!StartsWith(text, "<?xml"))
        return false;
    const std::size_t end = text.find("?>");
    // Without "?>", the whole text is searched.
    const std::string_view declaration = text.substr(0, end);
    const std::size_t at = declaration.find("encoding");
    if (at == std::string_view::npos)
        return false;
    // Just past the 8 letters of "encoding".
    std::size_t i = at + 8;
    while (i < declaration.size() && IsXmlSpace(declaration[i]))
        ++i;
    if (i >= declaration.size() || declaration[i] != '=')
        return false;
    ++i;
    while (i < declaration.size() && IsXmlSpace(declaration[i]))
        ++i;
    if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\''))
        return false;
    const char quote = declaration[i];
    const std::size_t close = declaration.find(quote, i + 1);
    if (close == std::string_view::npos)
        return false;
    const std::string_view name = declaration.substr(i + 1, close - i - 1);
    return EqualsNoCase(name, "iso-8859-1") || EqualsNoCase(name, "latin1");
}

}  // namespace

void AppendUtf8(std::string& out, std::uint32_t c)
{
    char bytes[4];
    const bool scalar = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    out.append(bytes, EncodeUtf8(scalar ? static_cast<char32_t>(c) : U'\uFFFD', bytes));
}

bool ConvertToUtf8(std::string_view b, std::string& converted, std::size_t& skip)
{
    using namespace std::string_view_literals;
    skip = 0;
    // A UTF-8 byte-order mark needs no conversion, only skipping, so the result is false with skip
    // 3.
    if (StartsWith(b, "\xEF\xBB\xBF"sv)) {
        skip = 3;
        return false;
    }
    // The 4-byte marks are tested before the 2-byte ones, because FF FE 00 00 also begins with FF
    // FE. Without a mark, the unit size and byte order are read from where the zero bytes fall
    // around "<" or "<?".
    if (StartsWith(b, "\x00\x00\xFE\xFF"sv))
        converted = UnitsToUtf8(b.substr(4), 4, true);
    else if (StartsWith(b, "\xFF\xFE\x00\x00"sv))
        converted = UnitsToUtf8(b.substr(4), 4, false);
    else if (StartsWith(b, "\xFE\xFF"sv))
        converted = UnitsToUtf8(b.substr(2), 2, true);
    else if (StartsWith(b, "\xFF\xFE"sv))
        converted = UnitsToUtf8(b.substr(2), 2, false);
    else if (StartsWith(b, "\x00\x00\x00<"sv))
        converted = UnitsToUtf8(b, 4, true);
    else if (StartsWith(b, "<\x00\x00\x00"sv))
        converted = UnitsToUtf8(b, 4, false);
    else if (StartsWith(b, "\x00<\x00?"sv))
        converted = UnitsToUtf8(b, 2, true);
    else if (StartsWith(b, "<\x00?\x00"sv))
        converted = UnitsToUtf8(b, 2, false);
    else if (DeclaresLatin1(b)) {
        // Each Latin-1 byte becomes the code point of the same value. Bytes from 0x80 up take two
        // UTF-8 bytes, and an eighth more room is a guess at how many there are.
        converted.reserve(b.size() + b.size() / 8);
        for (unsigned char c : b)
            AppendUtf8(converted, c);
    } else {
        // Anything else is taken to be UTF-8 already, with nothing to skip.
        return false;
    }
    return true;
}
