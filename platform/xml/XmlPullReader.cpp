/*
 * Reads XML as a pull parser over a UTF-8 text it does not own. SkipToTag steps past text and
 * markup that holds no element, ReadStartTag and ReadEndTag each parse one tag, and ReadTag picks
 * between them. NextChild, Enter, Leave and Finish work on top of these. They use the open_ stack
 * and the pendingChild_ and emptyEntered_ flags to decide whether to descend into the current
 * element or read through its content with SkipTo. Fail and FailAtEnd set failed_, so every later
 * call returns false; FailAtEnd also records where the text ran out, for EndedEarly. Attribute
 * lookups go through Find, and values are decoded by Unescape only when they hold '&' or a NUL.
 */
#include "platform/xml/XmlPullReader.h"

#include "platform/safefile/FileBytes.h"
#include "platform/xml/XmlEncoding.h"
#include "platform/xml/XmlText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Character classes of the tag syntax, one table lookup per byte.
enum CharClass : std::uint8_t { kSpace = 1, kNameStart = 2, kNameChar = 4 };

struct CharClassTable {
    std::uint8_t of[256];
};

constexpr CharClassTable MakeCharClasses()
{
    CharClassTable t{};
    for (int c = 0; c < 256; ++c) {
        // Bytes from 0x80 up count as name bytes, so each byte of a multibyte UTF-8 name passes
        // without being decoded.
        const bool start = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
        const bool name = start || (c >= '0' && c <= '9') || c == '-' || c == '.';
        const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        t.of[c] = static_cast<std::uint8_t>((space ? kSpace : 0) | (start ? kNameStart : 0) | (name ? kNameChar : 0));
    }
    return t;
}

constexpr CharClassTable kCharClasses = MakeCharClasses();

bool Is(char c, CharClass cls)
{
    // The cast to unsigned char makes bytes from 0x80 up index 128..255 instead of a negative
    // slot.
    return (kCharClasses.of[static_cast<unsigned char>(c)] & cls) != 0;
}

bool IsSpace(char c)
{
    return Is(c, kSpace);
}

bool IsNameStart(char c)
{
    return Is(c, kNameStart);
}

// A short key of a name that tells most names apart before their bytes are
// compared: its length and its first and last byte.
std::uint32_t NameKey(std::string_view name)
{
    // An empty name has no first or last byte, so it keys to 0.
    if (name.empty())
        return 0;
    // For example, "width" keys to 0x00057768: length 5, 'w' 0x77, 'h' 0x68. Equal keys only mean
    // equal length (mod 65536) and ends, so SameName still decides.
    return static_cast<std::uint32_t>(name.size() & 0xFFFF) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name.front())) << 8 |
           static_cast<unsigned char>(name.back());
}

bool StartsWith(std::string_view text, std::string_view head)
{
    // substr clamps to the text's length, so a text shorter than head compares unequal.
    return text.substr(0, head.size()) == head;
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
            // Only a lowercase 'x' marks a hexadecimal reference; "&#X41;" is kept as written.
            const bool hex = rest.size() > 2 && rest[2] == 'x';
            std::size_t k = hex ? 3 : 2;
            std::uint32_t value = 0;
            bool any = false;
            for (; k < rest.size(); ++k) {
                const char d = rest[k];
                int digit = -1;
                // For hex digits, d | ' ' sets bit 0x20, which folds 'A'..'F' onto 'a'..'f'.
                if (d >= '0' && d <= '9')
                    digit = d - '0';
                else if (hex && (d | ' ') >= 'a' && (d | ' ') <= 'f')
                    digit = (d | ' ') - 'a' + 10;
                if (digit < 0)
                    break;
                // Once value passes 0x10FFFF it stops growing, so a long run of digits cannot
                // overflow; AppendUtf8 then writes U+FFFD. For example, "&#x41;" gives 4*16+1 =
                // 65, 'A'.
                value = value > 0x10FFFF ? value : value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
                any = true;
            }
            // A reference with no digits or no closing ';', such as "&#;" or "&#65", is not
            // decoded and falls through to the literal '&' below.
            if (any && k < rest.size() && rest[k] == ';') {
                AppendUtf8(out, value);
                // k stands on the ';' within rest, so k + 1 consumes the whole reference.
                i += k + 1;
                done = true;
            }
        }
        if (!done) {
            out += '&';
            ++i;
        }
    }
    // The cut comes after decoding, so a value ends at a NUL whether it was written as a byte or
    // decoded from "&#0;".
    const std::size_t nul = out.find('\0');
    if (nul != std::string::npos)
        out.resize(nul);
    return out;
}

template <class Word>
Word Load(const char* at)
{
    Word w;
    // memcpy reads an unaligned word without breaking aliasing rules.
    std::memcpy(&w, at, sizeof(w));
    return w;
}

// Names are short: two overlapping word compares beat a library call.
bool SameName(std::string_view a, std::string_view b)
{
    const std::size_t n = a.size();
    if (n != b.size())
        return false;
    const char* x = a.data();
    const char* y = b.data();
    // The two 8-byte loads cover the start and the end and overlap when n < 16, so every byte is
    // compared. For n = 10 they cover bytes 0-7 and 2-9.
    if (n >= 8 && n <= 16)
        return Load<std::uint64_t>(x) == Load<std::uint64_t>(y) &&
               Load<std::uint64_t>(x + n - 8) == Load<std::uint64_t>(y + n - 8);
    if (n >= 4 && n < 8)
        return Load<std::uint32_t>(x) == Load<std::uint32_t>(y) &&
               Load<std::uint32_t>(x + n - 4) == Load<std::uint32_t>(y + n - 4);
    // Lengths under 4 or over 16 use the library compare.
    return a == b;
}

}  // namespace

// Only a view is kept: the text must outlive the reader, and so must every Name and attribute view
// taken from it.
XmlPullReader::XmlPullReader(std::string_view utf8) : text_(utf8)
{
    attributes_.reserve(8);
}

bool XmlPullReader::ReadFile(const std::wstring& path, std::size_t maxBytes, XmlFileText& text)
{
    // Resetting first leaves no earlier content in text when the read fails.
    text = {};
    if (!text.bytes_.Read(WideToUtf8(path), maxBytes))
        return false;
    std::size_t skip = 0;
    if (ConvertToUtf8(text.bytes_.View(), text.converted_, skip)) {
        // After conversion, view_ refers only to converted_ and not to the read bytes.
        text.bytes_.DropContent();
        text.view_ = text.converted_;
    } else {
        // skip drops a UTF-8 byte-order mark from the view.
        text.view_ = text.bytes_.View().substr(skip);
    }
    return true;
}

bool XmlPullReader::Fail()
{
    failed_ = true;
    // Clearing these keeps NextChild and Enter from acting on the tag that broke.
    pendingChild_ = false;
    emptyEntered_ = false;
    return false;
}

bool XmlPullReader::FailAtEnd()
{
    // Only the first failure decides: a text already malformed is not reported as ended early.
    if (!failed_) {
        endedEarly_ = true;
        endedAt_ = pos_;
    }
    return Fail();
}

bool XmlPullReader::EndedEarly() const
{
    // Inside the root element, or before it; after it, only junk is left.
    if (!endedEarly_ || (sawElement_ && open_.empty()))
        return false;
    // Before the root only white space and markup may stand: a text that
    // began otherwise was never a document.
    const std::string_view prolog = text_.substr(0, sawElement_ ? rootAt_ : endedAt_);
    // Each markup construct is stepped over to its closer. One with no closer means the text ended
    // inside it, which counts as a cut-short beginning.
    for (std::size_t at = 0; at < prolog.size();) {
        if (IsSpace(prolog[at])) {
            ++at;
            continue;
        }
        const std::string_view rest = prolog.substr(at);
        if (rest.front() != '<')
            return false;
        // Here a DOCTYPE ends at its first '>'; brackets and quotes are not tracked as in
        // SkipToTag.
        const std::string_view close = StartsWith(rest, "<?") ? "?>" : StartsWith(rest, "<!--") ? "-->" : ">";
        const std::size_t end = rest.find(close, 1);
        if (end == std::string_view::npos)
            return true;
        at += end + close.size();
    }
    return true;
}

bool XmlPullReader::SkipToTag()
{
    for (;;) {
        // Tags mostly stand a line break apart: look at the next few bytes
        // before searching.
        const std::size_t near = std::min(pos_ + 4, text_.size());
        while (pos_ < near && text_[pos_] != '<')
            ++pos_;
        // pos_ == near also at the end of the text; memchr then searches zero bytes and returns
        // null.
        if (pos_ == near) {
            const void* lt = std::memchr(text_.data() + pos_, '<', text_.size() - pos_);
            if (!lt) {
                pos_ = text_.size();
                return false;
            }
            pos_ = static_cast<std::size_t>(static_cast<const char*>(lt) - text_.data());
        }
        // Most markup is a start or end tag.
        if (pos_ + 1 < text_.size() && (IsNameStart(text_[pos_ + 1]) || text_[pos_ + 1] == '/'))
            return true;
        // Neither a start nor an end tag: a PI, comment, CDATA, DOCTYPE or a stray '<'.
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
                return FailAtEnd();
            pos_ += end + close.size();
            continue;
        }
        if (StartsWith(rest, "<!")) {
            // A DOCTYPE: to its '>', past any internal subset and quotes.
            int brackets = 0;
            char quote = 0;
            std::size_t k = 2;
            // A ']' with no '[' before it drives brackets below zero; '>' still ends the DOCTYPE
            // there.
            for (; k < rest.size(); ++k) {
                const char c = rest[k];
                if (quote) {
                    // Inside quotes only the same quote ends them, so a '>' or bracket in a quoted
                    // identifier does not count.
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
                return FailAtEnd();
            pos_ += k + 1;
            continue;
        }
        // A '<' followed by anything else, or as the last byte, is returned as a tag; ReadStartTag
        // then fails on it.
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
    const char* const begin = text_.data();
    const char* const end = begin + text_.size();
    // p stands just past the '<'.
    const char* p = begin + pos_ + 1;
    if (p >= end)
        return FailAtEnd();
    if (!IsNameStart(*p))
        return Fail();
    const char* nameStart = p;
    while (p < end && Is(*p, kNameChar))
        ++p;
    // name_ views text_, so it stays valid as long as the text does.
    name_ = std::string_view(nameStart, static_cast<std::size_t>(p - nameStart));
    // The previous tag's attributes are dropped, so lookups see only the current tag.
    attributes_.clear();
    for (;;) {
        const char* beforeSpace = p;
        while (p < end && IsSpace(*p))
            ++p;
        if (p >= end)
            return FailAtEnd();
        if (*p == '>' || *p == '/')
            break;
        // An attribute must follow white space, so `<a b="1"c="2">` fails.
        if (p == beforeSpace || !IsNameStart(*p))
            return Fail();
        const char* attrStart = p;
        while (p < end && Is(*p, kNameChar))
            ++p;
        const std::string_view attrName(attrStart, static_cast<std::size_t>(p - attrStart));
        while (p < end && IsSpace(*p))
            ++p;
        if (p >= end)
            return FailAtEnd();
        if (*p != '=')
            return Fail();
        ++p;
        while (p < end && IsSpace(*p))
            ++p;
        if (p >= end)
            return FailAtEnd();
        if (*p != '"' && *p != '\'')
            return Fail();
        const char quote = *p++;
        const char* valueEnd = p;
        // The value runs to the matching quote; '<' or '>' inside it is not checked.
        while (valueEnd < end && *valueEnd != quote)
            ++valueEnd;
        if (valueEnd >= end)
            return FailAtEnd();
        // The value is stored raw, and decoding waits for Attrib and its kin.
        attributes_.push_back({attrName, std::string_view(p, static_cast<std::size_t>(valueEnd - p)), NameKey(attrName)});
        p = valueEnd + 1;
    }
    // The loop leaves p on '>' or '/'.
    const bool selfClosing = *p == '/';
    if (selfClosing && p + 1 >= end)
        return FailAtEnd();
    if (selfClosing && p[1] != '>')
        return Fail();
    if (!sawElement_) {
        sawElement_ = true;
        // rootAt_ bounds the prolog that EndedEarly inspects.
        rootAt_ = pos_;
    }
    pos_ = static_cast<std::size_t>(p - begin) + (selfClosing ? 2 : 1);
    if (!selfClosing) {
        // With kMaxDepth 256, 256 elements may be open at once, and the 257th start tag fails.
        if (open_.size() >= kMaxDepth)
            return Fail();
        open_.push_back(name_);
    }
    // A self-closing element has no content to skip, so it never sets pendingChild_; Enter then
    // sets emptyEntered_ instead.
    pendingChild_ = !selfClosing;
    return true;
}

bool XmlPullReader::ReadEndTag()
{
    // i starts past "</".
    std::size_t i = pos_ + 2;
    const std::size_t n = text_.size();
    const std::size_t nameStart = i;
    while (i < n && Is(text_[i], kNameChar))
        ++i;
    const std::string_view name = text_.substr(nameStart, i - nameStart);
    while (i < n && IsSpace(text_[i]))
        ++i;
    if (i >= n)
        return FailAtEnd();
    // The end tag must name the innermost open element exactly. "</>" never matches, since every
    // open name is non-empty.
    if (text_[i] != '>' || open_.empty() || open_.back() != name)
        return Fail();
    open_.pop_back();
    pos_ = i + 1;
    return true;
}

bool XmlPullReader::SkipTo(std::size_t depth)
{
    bool isEnd = false;
    while (open_.size() > depth) {
        // A false return without failure means the text ended with elements still open.
        if (!ReadTag(isEnd))
            return failed_ ? false : FailAtEnd();
    }
    return true;
}

bool XmlPullReader::NextChild()
{
    if (failed_)
        return false;
    // After entering a self-closing element, one call returns false, as its end tag would.
    if (emptyEntered_) {
        emptyEntered_ = false;
        return false;
    }
    if (pendingChild_) {
        pendingChild_ = false;
        // The current element was not entered, so its whole content is read until its end tag pops
        // it.
        if (!SkipTo(open_.size() - 1))
            return false;
    }
    bool isEnd = false;
    if (!ReadTag(isEnd)) {
        // The end of the text is fine only with every element closed.
        if (!failed_ && !open_.empty())
            FailAtEnd();
        return false;
    }
    // An end tag closes the entered element; a start tag is its next child.
    return !isEnd;
}

void XmlPullReader::Enter()
{
    // Entering an open element clears the skip, so the next NextChild reads into its content.
    if (pendingChild_)
        pendingChild_ = false;
    else if (!failed_)
        emptyEntered_ = true;
}

void XmlPullReader::Leave()
{
    // Each true return is a child that was not entered, whose content the next call skips. The
    // loop stops at the entered element's end tag.
    while (NextChild()) {
    }
}

bool XmlPullReader::Finish()
{
    emptyEntered_ = false;
    if (pendingChild_) {
        pendingChild_ = false;
        // The current element was never entered, so its content and end tag are consumed first.
        SkipTo(open_.size() - 1);
    }
    // Whatever elements are still open, and anything after them.
    while (!failed_ && !open_.empty())
        Leave();
    // Reads what follows the root at the top level; a further start tag there is read too.
    while (NextChild()) {
    }
    // Markup before any element: a prolog whose element never came.
    if (!failed_ && !sawElement_ && text_.find('<') != std::string_view::npos) {
        // Markup was seen but never an element, so the text is counted as ended early at its end.
        endedEarly_ = true;
        endedAt_ = text_.size();
    }
    return !failed_ && sawElement_ && open_.empty();
}

const XmlPullReader::Attribute* XmlPullReader::Find(std::string_view name) const
{
    const std::uint32_t key = NameKey(name);
    // The key comparison turns away most names before any bytes are compared.
    for (const Attribute& a : attributes_)
        if (a.key == key && SameName(a.name, name))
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
    // With no reference and no NUL, the raw value is already the decoded value.
    if (a->raw.find('&') == std::string_view::npos && a->raw.find('\0') == std::string_view::npos)
        return std::string(a->raw);
    return Unescape(a->raw);
}

std::wstring XmlPullReader::WideAttrib(std::string_view name) const
{
    const Attribute* a = Find(name);
    if (!a)
        return {};
    // Plain ASCII, the most common text, widens byte by byte.
    bool plain = true;
    for (char c : a->raw)
        plain = plain && c > 0 && c != '&';
    if (plain)
        return std::wstring(a->raw.begin(), a->raw.end());
    if (a->raw.find('&') == std::string_view::npos && a->raw.find('\0') == std::string_view::npos)
        return Utf8ToWide(a->raw);
    return Utf8ToWide(Unescape(a->raw));
}

inline int XmlPullReader::IntOf(const Attribute& a)
{
    // Most values are a few plain digits.
    const std::string_view raw = a.raw;
    // Nine digits at most fit an int (999,999,999), so this loop cannot overflow.
    if (!raw.empty() && raw.size() <= 9) {
        int digits = 0;
        std::size_t i = 0;
        for (; i < raw.size() && raw[i] >= '0' && raw[i] <= '9'; ++i)
            digits = digits * 10 + (raw[i] - '0');
        // Only values that are all digits return here; a sign, blanks or an empty value go to
        // IntOfText.
        if (i == raw.size())
            return digits;
    }
    return IntOfText(raw);
}

int XmlPullReader::IntOfText(std::string_view raw)
{
    // Read as written unless the reading runs into a reference, which must
    // be decoded first; what comes before the first '&' reads the same.
    int value = 0;
    // For example, "1&#50;" stops at '&' with 1, then Unescape gives "12", which reads as 12.
    const std::size_t stop = ParseDecimalPrefix(raw, value);
    if (stop >= raw.size() || raw[stop] != '&')
        return value;
    return ParseDecimal(Unescape(raw));
}

int XmlPullReader::AttribInt(std::string_view name) const
{
    const Attribute* a = Find(name);
    return a ? IntOf(*a) : 0;
}

void XmlPullReader::AttribInts(const std::string_view* names, int* values, std::size_t count) const
{
    // The first count attributes bearing the distinct names in order are
    // each the first of its name.
    bool inOrder = attributes_.size() >= count;
    // The fast path needs the tag to list exactly these names first, in this order.
    for (std::size_t i = 0; inOrder && i < count; ++i)
        inOrder = SameName(attributes_[i].name, names[i]);
    for (std::size_t i = 0; i < count; ++i)
        values[i] = inOrder ? IntOf(attributes_[i]) : AttribInt(names[i]);
}
