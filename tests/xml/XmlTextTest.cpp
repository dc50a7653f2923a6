/*
 * Tests the free text helpers: decimal parsing, attribute escaping, UTF-8 conversion in both
 * directions, and the size counts for written text. Each case table pairs an input with the exact
 * output expected.
 */
#include "platform/xml/XmlText.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

// Leading whitespace is skipped, one sign is taken, and digits are read up to the first non-digit,
// with the result clamped to INT_MIN and INT_MAX. A sign not followed directly by a digit gives 0.
TEST(ParseDecimalTest, ReadsLikeTheStoredFilesExpect)
{
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"- 5", 0},
        {"42", 42},
        {"  \t\r\n42", 42},
        {"+5", 5},
        {"-7", -7},
        {"12ms", 12},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"-99999999999999999999999999", INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseDecimal(c.text), c.value) << '"' << c.text << '"';
}

// Tab, LF and CR become numeric references, and other C0 controls and NUL are dropped, but 0x7F is
// kept. UTF-8 bytes pass through unchanged.
TEST(EscapeXmlAttributeTest, EscapesEntitiesAndWhitespaceAndDropsControls)
{
    struct Case {
        std::string text;
        std::string escaped;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"a&b<c>d\"e'f", "a&amp;b&lt;c&gt;d&quot;e&apos;f"},
        {"<50 ms>", "&lt;50 ms&gt;"},
        {"\t\n\r", "&#9;&#10;&#13;"},
        {std::string("a\x01" "b\x1f" "c\x7f", 6), "abc\x7f"},
        {std::string("x\0y", 3), "xy"},
        {"\xe4\xb8\xad\xe6\x96\x87", "\xe4\xb8\xad\xe6\x96\x87"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EscapeXmlAttribute(c.text), c.escaped);
}

TEST(Utf8Test, RoundTripsEveryScalarValueAndReplacesTheRest)
{
    const std::wstring text = L"A\u00e9\u4e2d\u6587\U0001F600\u007f";
    EXPECT_EQ(Utf8ToWide(WideToUtf8(text)), text);
    EXPECT_EQ(WideToUtf8(L"\u4e2d"), "\xe4\xb8\xad");

    // A lone surrogate and a value above U+10FFFF each become U+FFFD, written as three bytes.
    EXPECT_EQ(WideToUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xef\xbf\xbd");
    EXPECT_EQ(WideToUtf8(std::wstring(1, static_cast<wchar_t>(0x110000))), "\xef\xbf\xbd");

    struct Case {
        std::string bytes;
        std::wstring text;
    };
    // Each rejected byte gives its own U+FFFD. The two-byte overlong form therefore gives two, and
    // the four-byte value beyond U+10FFFF gives four.
    const Case malformed[] = {
        {"\xc0\x80", L"\ufffd\ufffd"},          // overlong
        {"a\xe4\xb8", L"a\ufffd\ufffd"},        // truncated at the end
        {"\x80z", L"\ufffdz"},                  // stray continuation byte
        {"\xed\xa0\x80", L"\ufffd\ufffd\ufffd"},  // encoded surrogate
        {"\xf4\x90\x80\x80", L"\ufffd\ufffd\ufffd\ufffd"},  // beyond U+10FFFF
    };
    for (const Case& c : malformed)
        EXPECT_EQ(Utf8ToWide(c.bytes), c.text);
}

// The sizes a save is checked against are those of the text it writes.
TEST(SavedSizeTest, CountsAreTheWrittenBytes)
{
    std::wstring every;
    // Starts at 1, because the count must match text cut at its first NUL.
    for (wchar_t c = 1; c < 0x800; ++c)
        every += c;
    const std::wstring texts[] = {L"", L"plain", L"<50 ms>", L"a&b\"'\t\n\r", every,
                                  std::wstring(L"\xD800\xDFFF\xFFFF\x10000\x10FFFF\x110000", 6),
                                  std::wstring(L"ab\0cd", 5)};
    for (const std::wstring& text : texts) {
        std::string written;
        // The predicted size must equal the bytes escaping writes up to the first NUL, so "ab\0cd"
        // counts only "ab".
        AppendEscapedXmlAttribute(written, UpToNul(std::wstring_view(text)));
        EXPECT_EQ(EscapedXmlAttributeBytes(text), written.size()) << testing::PrintToString(text);
    }
    // The values sit on each side of every digit-count change and at both ends of int, where the
    // sign adds one byte.
    for (int value : {0, 9, 10, 99, 100, -1, -9, -10, 123456789, INT_MAX, INT_MIN, INT_MIN + 1})
        EXPECT_EQ(DecimalBytes(value), std::to_string(value).size()) << value;
}
