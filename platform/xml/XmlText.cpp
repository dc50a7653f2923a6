/*
 * Converts text between wide strings and UTF-8, escapes attribute values and reads decimals. Both
 * conversions write U+FFFD for anything that is not a scalar value. The UTF-8 escaper copies runs
 * of ordinary bytes at once. The wide escaper writes through EscapeXmlAttributeInto into room
 * sized for the worst case, and EscapedXmlAttributeBytes counts by the same kEscapedAscii table.
 * ParseDecimal is ParseDecimalPrefix with the stop position dropped.
 */
#include "platform/xml/XmlText.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t c)
{
    char bytes[4];
    out.append(bytes, EncodeUtf8(c, bytes));
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::string WideToUtf8(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size());
    // Each wchar_t is taken alone, so a surrogate pair in a 16-bit wchar_t becomes two U+FFFD.
    for (wchar_t w : text) {
        const auto c = static_cast<std::uint32_t>(w);
        AppendUtf8(out, xml_detail::IsScalarValue(c) ? static_cast<char32_t>(c) : kReplacement);
    }
    return out;
}

std::wstring Utf8ToWide(std::string_view text)
{
    std::wstring out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, c = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, c = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, c = lead & 0x07, minimum = 0x10000;
        } else {
            out += static_cast<wchar_t>(kReplacement);
            ++i;
            continue;
        }
        // All continuation bytes must lie within the text; a sequence cut off at the end is
        // malformed.
        bool ok = i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80)
                ok = false;
            else
                c = (c << 6) | (b & 0x3F);
        }
        // Overlong forms are refused by the minimum: C0 80 decodes to 0, below 0x80. Surrogates
        // and values above U+10FFFF are refused too.
        if (!ok || c < minimum || !xml_detail::IsScalarValue(c)) {
            out += static_cast<wchar_t>(kReplacement);
            // Advancing one byte lets the following bytes be read again, so each bad byte gives
            // one U+FFFD.
            ++i;
            continue;
        }
        out += static_cast<wchar_t>(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string EscapeXmlAttribute(std::string_view utf8)
{
    std::string out;
    // The extra eighth leaves room for a few entities without regrowing.
    out.reserve(utf8.size() + utf8.size() / 8);
    AppendEscapedXmlAttribute(out, utf8);
    return out;
}

void AppendEscapedXmlAttribute(std::string& out, std::string_view utf8)
{
    // Copy runs of plain bytes at once; most texts need no escaping at all.
    std::size_t plain = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char ch = utf8[i];
        const bool special = static_cast<unsigned char>(ch) < 0x20 || ch == '&' || ch == '<' || ch == '>' ||
                             ch == '"' || ch == '\'';
        if (!special)
            continue;
        // The plain run before the special byte is flushed first, which keeps the output in order.
        out.append(utf8, plain, i - plain);
        plain = i + 1;
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        case '\t': out += "&#9;"; break;
        case '\n': out += "&#10;"; break;
        case '\r': out += "&#13;"; break;
        default:
            break;  // other control characters are never written
        }
    }
    out.append(utf8, plain, utf8.size() - plain);
}

void AppendEscapedXmlAttribute(std::string& out, std::wstring_view text)
{
    const std::size_t at = out.size();
    // The string grows to the worst case and is then trimmed to the end that was actually written.
    out.resize(at + text.size() * kMaxEscapedCharBytes);
    out.resize(static_cast<std::size_t>(EscapeXmlAttributeInto(text, out.data() + at) - out.data()));
}

std::size_t EscapedXmlAttributeBytes(std::wstring_view text)
{
    // Counts by the table EscapeXmlAttributeInto writes by.
    std::size_t bytes = 0;
    for (wchar_t w : text) {
        const auto c = static_cast<std::uint32_t>(w);
        if (c < 0x80) {
            // Counting stops at the first NUL, as the writer ends the text there.
            if (c == 0)
                break;
            bytes += xml_detail::kEscapedAscii.entry[c].size;
        } else {
            // A non-scalar value counts 3 bytes, the size of U+FFFD, which is written in its
            // place.
            bytes += c < 0x800 ? 2 : c < 0x10000 || !xml_detail::IsScalarValue(c) ? 3 : 4;
        }
    }
    return bytes;
}

int ParseDecimal(std::string_view text)
{
    int value = 0;
    ParseDecimalPrefix(text, value);
    return value;
}

std::size_t ParseDecimalPrefix(std::string_view text, int& value)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate as a negative number so INT_MIN is reachable without overflow.
    long long v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        v = v * 10 - (text[i] - '0');
        if (v < INT_MIN) {
            // Clamping to INT_MIN - 1 stops further digits from overflowing long long, and the
            // result still saturates. "3000000000" gives -v = 2147483649 > INT_MAX, so INT_MAX.
            v = INT_MIN - 1LL;
        }
    }
    if (negative)
        value = v < INT_MIN ? INT_MIN : static_cast<int>(v);
    else
        value = -v > INT_MAX ? INT_MAX : static_cast<int>(-v);
    // With no digits, "+x" returns 1, past the sign, and value 0.
    return i;
}
