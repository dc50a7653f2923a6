#include "platform/xml/XmlPullReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <string>

namespace {

// The one start tag of text, read.
struct OneTag {
    explicit OneTag(std::string text) : text(std::move(text)), reader(this->text) { EXPECT_TRUE(reader.NextChild()); }
    std::string text;
    XmlPullReader reader;
};

}  // namespace

// Numbers read as written when they are plain, as decoded when a reference
// takes part; the values a quick path gives must be the general path's.
TEST(XmlPullReaderTest, NumbersReadAsTheirDecodedText)
{
    struct Case {
        const char* value;
        int number;
    };
    const Case cases[] = {
        {"", 0},           {"7", 7},
        {"0012", 12},      {"999999999", 999999999},
        {"2147483647", INT_MAX}, {"2147483648", INT_MAX},
        {"-5", -5},        {"+8", 8},
        {" 9", 9},         {"12ms", 12},
        {"1&#50;3", 123},  {"4&amp;", 4},
        {"&#45;6", -6},    {"&#32;&#32;11", 11},
        {"&lt;3", 0},      {"5&", 5},
    };
    for (const Case& c : cases) {
        OneTag tag(std::string("<a n=\"") + c.value + "\"/>");
        EXPECT_EQ(tag.reader.AttribInt("n"), c.number) << c.value;
        const std::string_view names[] = {"n"};
        int number = -1;
        tag.reader.AttribInts(names, &number, 1);
        EXPECT_EQ(number, c.number) << c.value;
    }
}

// Several attributes at once give what one at a time gives, in any order
// they are written, and of a name written twice the first.
TEST(XmlPullReaderTest, AttributesReadTogetherMatchOneByOne)
{
    const std::string_view names[] = {"ID", "Red", "Green", "Blue"};
    const char* tags[] = {
        "<AREA ID=\"1\" Red=\"2\" Green=\"3\" Blue=\"4\"/>",
        "<AREA Blue=\"4\" ID=\"1\" Green=\"3\" Red=\"2\"/>",
        "<AREA ID=\"1\" Red=\"2\" Green=\"3\" Blue=\"4\" Red=\"9\"/>",
        "<AREA Red=\"2\" ID=\"1\" Red=\"8\" Green=\"3\" Blue=\"4\"/>",
        "<AREA ID=\"1\" Red=\"2\"/>",
        "<AREA ID=\"1\" Red=\"2\" Green=\"3\" Blue=\"4\" Alpha=\"5\"/>",
    };
    for (const char* text : tags) {
        OneTag tag(text);
        int values[std::size(names)] = {};
        tag.reader.AttribInts(names, values, std::size(names));
        for (std::size_t i = 0; i < std::size(names); ++i)
            EXPECT_EQ(values[i], tag.reader.AttribInt(names[i])) << text << " " << names[i];
        EXPECT_EQ(values[1], 2) << text;
    }
}

TEST(XmlPullReaderTest, TextsDecodeEntitiesAndEndAtANul)
{
    struct Case {
        std::string value;
        std::wstring text;
    };
    const Case cases[] = {
        {"Left CTRL Down", L"Left CTRL Down"},
        {"&lt;50 ms&gt;", L"<50 ms>"},
        {"a&amp;b&quot;&apos;", L"a&b\"'"},
        {"\xe5\xae\x8f &#x4e2d;", L"\u5b8f \u4e2d"},
        {"tab&#9;x", L"tab\tx"},
        {std::string("ab\0c", 4), L"ab"},
        {"a&b", L"a&b"},
        {"\xff", L"\xfffd"},
    };
    for (const Case& c : cases) {
        OneTag tag("<x t1=\"" + c.value + "\"/>");
        EXPECT_EQ(tag.reader.WideAttrib("t1"), c.text) << c.value;
    }
}

// Elements nested past the bound end the reading at the first one too deep,
// whether the reader walks into them or skips them; up to the bound a text
// reads whole.
TEST(XmlPullReaderTest, NestingPastTheBoundStopsAtTheFirstElementTooDeep)
{
    struct Case {
        const char* what;
        std::size_t depth;
        bool closed;
        bool whole;
    };
    constexpr std::size_t kBound = XmlPullReader::kMaxDepth;
    const Case cases[] = {
        {"at the bound", kBound, true, true},
        {"one past the bound", kBound + 1, true, false},
        {"a million start tags", 1000000, false, false},
    };
    for (const Case& c : cases) {
        std::string text;
        for (std::size_t i = 0; i < c.depth; ++i)
            text += "<a>";
        for (std::size_t i = 0; c.closed && i < c.depth; ++i)
            text += "</a>";

        XmlPullReader walk(text);
        std::size_t entered = 0;
        while (walk.NextChild()) {
            walk.Enter();
            ++entered;
        }
        EXPECT_EQ(entered, std::min(c.depth, kBound)) << c.what;
        EXPECT_EQ(walk.Failed(), !c.whole) << c.what;
        EXPECT_EQ(walk.Finish(), c.whole) << c.what;

        // Skipped unread, the open elements count the same.
        XmlPullReader skip(text);
        EXPECT_EQ(skip.Finish(), c.whole) << c.what;
    }
}
