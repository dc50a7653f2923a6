#include "platform/xml/XmlPullReader.h"

#include "platform/xml/FileBytes.h"
#include "platform/xml/XmlText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsNameStart(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80;
}

bool IsNameChar(char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

void AppendUtf8(std::string& out, std::uint32_t c)
{
    char bytes[4];
    const bool scalar = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    out.append(bytes, EncodeUtf8(scalar ? static_cast<char32_t>(c) : U'\uFFFD', bytes));
}

// Code units of unitBytes bytes, big- or little-endian, as UTF-8; UTF-16
// surrogate pairs joined, anything unpaired or beyond Unicode U+FFFD.
std::string UnitsToUtf8(std::string_view bytes, int unitBytes, bool bigEndian)
{
    std::string out;
    out.reserve(bytes.size());
    auto unit = [&](std::size_t i) {
        std::uint32_t v = 0;
        for (int k = 0; k < unitBytes; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(bigEndian ? k : unitBytes - 1 - k)]);
            v = (v << 8) | b;
        }
        return v;
    };
    const std::size_t n = bytes.size() / static_cast<std::size_t>(unitBytes);
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t c = unit(i * static_cast<std::size_t>(unitBytes));
        if (unitBytes == 2 && c >= 0xD800 && c <= 0xDBFF && i + 1 < n) {
            const std::uint32_t low = unit((i + 1) * static_cast<std::size_t>(unitBytes));
            if (low >= 0xDC00 && low <= 0xDFFF) {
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
    const std::string_view declaration = text.substr(0, end);
    const std::size_t at = declaration.find("encoding");
    if (at == std::string_view::npos)
        return false;
    std::size_t i = at + 8;
    while (i < declaration.size() && IsSpace(declaration[i]))
        ++i;
    if (i >= declaration.size() || declaration[i] != '=')
        return false;
    ++i;
    while (i < declaration.size() && IsSpace(declaration[i]))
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

std::string ToUtf8(std::string bytes)
{
    const std::string_view b(bytes);
    using namespace std::string_view_literals;
    if (StartsWith(b, "\xEF\xBB\xBF"sv))
        return bytes.substr(3);
    if (StartsWith(b, "\x00\x00\xFE\xFF"sv))
        return UnitsToUtf8(b.substr(4), 4, true);
    if (StartsWith(b, "\xFF\xFE\x00\x00"sv))
        return UnitsToUtf8(b.substr(4), 4, false);
    if (StartsWith(b, "\xFE\xFF"sv))
        return UnitsToUtf8(b.substr(2), 2, true);
    if (StartsWith(b, "\xFF\xFE"sv))
        return UnitsToUtf8(b.substr(2), 2, false);
    if (StartsWith(b, "\x00\x00\x00<"sv))
        return UnitsToUtf8(b, 4, true);
    if (StartsWith(b, "<\x00\x00\x00"sv))
        return UnitsToUtf8(b, 4, false);
    if (StartsWith(b, "\x00<\x00?"sv))
        return UnitsToUtf8(b, 2, true);
    if (StartsWith(b, "<\x00?\x00"sv))
        return UnitsToUtf8(b, 2, false);
    if (DeclaresLatin1(b)) {
        std::string out;
        out.reserve(bytes.size() + bytes.size() / 8);
        for (unsigned char c : bytes)
            AppendUtf8(out, c);
        return out;
    }
    return bytes;
}

// Decodes the predefined entities and character references of an attribute
// value; any other '&' stays as written. The value ends at a NUL.
std::string Unescape(std::string_view raw)
{
    std::string out;
    out.reserve(raw.size());
    std::size_t i = 0;
    while (i < raw.size()) {
        const char c = raw[i];
        if (c != '&') {
            out += c;
            ++i;
            continue;
        }
        const std::string_view rest = raw.substr(i);
        static constexpr struct {
            std::string_view entity;
            char ch;
        } kEntities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
        bool done = false;
        for (const auto& e : kEntities) {
            if (StartsWith(rest, e.entity)) {
                out += e.ch;
                i += e.entity.size();
                done = true;
                break;
            }
        }
        if (!done && StartsWith(rest, "&#")) {
            const bool hex = rest.size() > 2 && rest[2] == 'x';
            std::size_t k = hex ? 3 : 2;
            std::uint32_t value = 0;
            bool any = false;
            for (; k < rest.size(); ++k) {
                const char d = rest[k];
                int digit = -1;
                if (d >= '0' && d <= '9')
                    digit = d - '0';
                else if (hex && (d | ' ') >= 'a' && (d | ' ') <= 'f')
                    digit = (d | ' ') - 'a' + 10;
                if (digit < 0)
                    break;
                value = value > 0x10FFFF ? value : value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
                any = true;
            }
            if (any && k < rest.size() && rest[k] == ';') {
                AppendUtf8(out, value);
                i += k + 1;
                done = true;
            }
        }
        if (!done) {
            out += '&';
            ++i;
        }
    }
    const std::size_t nul = out.find('\0');
    if (nul != std::string::npos)
        out.resize(nul);
    return out;
}

}  // namespace

XmlPullReader::XmlPullReader(std::string_view utf8) : text_(utf8)
{
    attributes_.reserve(8);
}

bool XmlPullReader::ReadFile(const std::wstring& path, std::size_t maxBytes, std::string& utf8)
{
    std::string bytes;
    if (!ReadFileBytes(path, maxBytes, bytes))
        return false;
    utf8 = ToUtf8(std::move(bytes));
    return true;
}

bool XmlPullReader::Fail()
{
    failed_ = true;
    pendingChild_ = false;
    emptyEntered_ = false;
    return false;
}

bool XmlPullReader::SkipToTag()
{
    for (;;) {
        const void* lt = std::memchr(text_.data() + pos_, '<', text_.size() - pos_);
        if (!lt) {
            pos_ = text_.size();
            return false;
        }
        pos_ = static_cast<std::size_t>(static_cast<const char*>(lt) - text_.data());
        // Most markup is a start or end tag.
        if (pos_ + 1 < text_.size() && (IsNameStart(text_[pos_ + 1]) || text_[pos_ + 1] == '/'))
            return true;
        const std::string_view rest = text_.substr(pos_);
        std::string_view close;
        if (StartsWith(rest, "<?"))
            close = "?>";
        else if (StartsWith(rest, "<!--"))
            close = "-->";
        else if (StartsWith(rest, "<![CDATA["))
            close = "]]>";
        if (!close.empty()) {
            const std::size_t end = rest.find(close, 2);
            if (end == std::string_view::npos)
                return Fail();
            pos_ += end + close.size();
            continue;
        }
        if (StartsWith(rest, "<!")) {
            // A DOCTYPE: to its '>', past any internal subset and quotes.
            int brackets = 0;
            char quote = 0;
            std::size_t k = 2;
            for (; k < rest.size(); ++k) {
                const char c = rest[k];
                if (quote) {
                    quote = c == quote ? 0 : quote;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '[') {
                    ++brackets;
                } else if (c == ']') {
                    --brackets;
                } else if (c == '>' && brackets <= 0) {
                    break;
                }
            }
            if (k >= rest.size())
                return Fail();
            pos_ += k + 1;
            continue;
        }
        return true;
    }
}

bool XmlPullReader::ReadTag(bool& isEnd)
{
    if (failed_ || !SkipToTag())
        return false;
    isEnd = pos_ + 1 < text_.size() && text_[pos_ + 1] == '/';
    return isEnd ? ReadEndTag() : ReadStartTag();
}

bool XmlPullReader::ReadStartTag()
{
    std::size_t i = pos_ + 1;
    const std::size_t n = text_.size();
    if (i >= n || !IsNameStart(text_[i]))
        return Fail();
    const std::size_t nameStart = i;
    while (i < n && IsNameChar(text_[i]))
        ++i;
    name_ = text_.substr(nameStart, i - nameStart);
    attributes_.clear();
    for (;;) {
        const std::size_t beforeSpace = i;
        while (i < n && IsSpace(text_[i]))
            ++i;
        if (i >= n)
            return Fail();
        if (text_[i] == '>' || text_[i] == '/')
            break;
        if (i == beforeSpace || !IsNameStart(text_[i]))
            return Fail();
        const std::size_t attrStart = i;
        while (i < n && IsNameChar(text_[i]))
            ++i;
        const std::string_view attrName = text_.substr(attrStart, i - attrStart);
        while (i < n && IsSpace(text_[i]))
            ++i;
        if (i >= n || text_[i] != '=')
            return Fail();
        ++i;
        while (i < n && IsSpace(text_[i]))
            ++i;
        if (i >= n || (text_[i] != '"' && text_[i] != '\''))
            return Fail();
        const char quote = text_[i++];
        std::size_t end = i;
        while (end < n && text_[end] != quote)
            ++end;
        if (end >= n)
            return Fail();
        attributes_.push_back({attrName, text_.substr(i, end - i)});
        i = end + 1;
    }
    const bool selfClosing = text_[i] == '/';
    if (selfClosing && (i + 1 >= n || text_[i + 1] != '>'))
        return Fail();
    pos_ = i + (selfClosing ? 2 : 1);
    sawElement_ = true;
    if (!selfClosing)
        open_.push_back(name_);
    pendingChild_ = !selfClosing;
    return true;
}

bool XmlPullReader::ReadEndTag()
{
    std::size_t i = pos_ + 2;
    const std::size_t n = text_.size();
    const std::size_t nameStart = i;
    while (i < n && IsNameChar(text_[i]))
        ++i;
    const std::string_view name = text_.substr(nameStart, i - nameStart);
    while (i < n && IsSpace(text_[i]))
        ++i;
    if (i >= n || text_[i] != '>' || open_.empty() || open_.back() != name)
        return Fail();
    open_.pop_back();
    pos_ = i + 1;
    return true;
}

bool XmlPullReader::SkipTo(std::size_t depth)
{
    bool isEnd = false;
    while (open_.size() > depth) {
        if (!ReadTag(isEnd))
            return failed_ ? false : Fail();
    }
    return true;
}

bool XmlPullReader::NextChild()
{
    if (failed_)
        return false;
    if (emptyEntered_) {
        emptyEntered_ = false;
        return false;
    }
    if (pendingChild_) {
        pendingChild_ = false;
        if (!SkipTo(open_.size() - 1))
            return false;
    }
    bool isEnd = false;
    if (!ReadTag(isEnd)) {
        // The end of the text is fine only with every element closed.
        if (!failed_ && !open_.empty())
            Fail();
        return false;
    }
    return !isEnd;
}

void XmlPullReader::Enter()
{
    if (pendingChild_)
        pendingChild_ = false;
    else if (!failed_)
        emptyEntered_ = true;
}

void XmlPullReader::Leave()
{
    while (NextChild()) {
    }
}

bool XmlPullReader::Finish()
{
    emptyEntered_ = false;
    if (pendingChild_) {
        pendingChild_ = false;
        SkipTo(open_.size() - 1);
    }
    // Whatever elements are still open, and anything after them.
    while (!failed_ && !open_.empty())
        Leave();
    while (NextChild()) {
    }
    return !failed_ && sawElement_ && open_.empty();
}

const XmlPullReader::Attribute* XmlPullReader::Find(std::string_view name) const
{
    for (const Attribute& a : attributes_)
        if (a.name == name)
            return &a;
    return nullptr;
}

bool XmlPullReader::HasAttrib(std::string_view name) const
{
    return Find(name) != nullptr;
}

std::string XmlPullReader::Attrib(std::string_view name) const
{
    const Attribute* a = Find(name);
    if (!a)
        return {};
    if (a->raw.find('&') == std::string_view::npos && a->raw.find('\0') == std::string_view::npos)
        return std::string(a->raw);
    return Unescape(a->raw);
}

std::wstring XmlPullReader::WideAttrib(std::string_view name) const
{
    const Attribute* a = Find(name);
    if (!a)
        return {};
    if (a->raw.find('&') == std::string_view::npos && a->raw.find('\0') == std::string_view::npos)
        return Utf8ToWide(a->raw);
    return Utf8ToWide(Unescape(a->raw));
}

int XmlPullReader::AttribInt(std::string_view name) const
{
    const Attribute* a = Find(name);
    if (!a)
        return 0;
    if (a->raw.find('&') == std::string_view::npos)
        return ParseDecimal(a->raw.substr(0, std::min(a->raw.find('\0'), a->raw.size())));
    return ParseDecimal(Unescape(a->raw));
}
