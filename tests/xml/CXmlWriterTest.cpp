// Writing as the document is built must give the bytes the tree gives for the
// same building operations.
#include "platform/xml/CXmlDocument.h"
#include "platform/xml/CXmlWriter.h"
#include "platform/xml/XmlText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The writer's GetDoc must begin with exactly this text.
constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

// The values cover empty text, entity specials, controls, text beyond the BMP, an embedded NUL, a
// lone surrogate unit and a unit above U+10FFFF. They are built once and returned by reference.
const std::vector<std::wstring>& Values()
{
    static const std::vector<std::wstring> values = {
        L"",
        L"Left CTRL Down",
        L"<a&b> \"q\" 'x'",
        L"\t\n\r\x01\x1f\x7f",
        L"\u9884\u8bbe \U0001F600",
        std::wstring(L"ab\0cd", 5),
        std::wstring(1, static_cast<wchar_t>(0xD800)) + L"z",
        std::wstring(1, static_cast<wchar_t>(0x110000)),
    };
    return values;
}

const std::vector<std::string_view>& Names()
{
    // An embedded NUL and an empty name are fed to both documents alongside ordinary names.
    static const std::vector<std::string_view> names = {"List", "x", "ID", "t1", std::string_view("n\0m", 3), ""};
    return names;
}

}  // namespace

// Escaping wide text directly must give the same bytes as converting it to UTF-8 and escaping
// that. The "prefix" shows that the result is appended, not assigned.
TEST(CXmlWriterTest, WideEscapeIsConversionThenEscape)
{
    std::vector<std::wstring> texts = Values();
    std::wstring every;
    // The loop starts at 0, so NUL and every control below 0x20 are included.
    for (wchar_t c = 0; c < 0x800; ++c)
        every += c;
    texts.push_back(every);
    texts.push_back(std::wstring(L"\xDBFF\xDC00\xFFFF\xFFFE"));
    for (const std::wstring& text : texts) {
        std::string direct = "prefix";
        AppendEscapedXmlAttribute(direct, std::wstring_view(text));
        EXPECT_EQ(direct, "prefix" + EscapeXmlAttribute(WideToUtf8(text))) << testing::PrintToString(text);
    }
}

TEST(CXmlWriterTest, RandomBuildsMatchTheTreeByteForByte)
{
    // The fixed seed replays the same operations on every run, so a reported round and step can be
    // reproduced.
    std::mt19937 random(20240611);
    int accepted = 0;
    int total = 0;
    for (int round = 0; round < 300; ++round) {
        CXmlDocument tree;
        ASSERT_TRUE(tree.SetDoc(kDeclaration));
        CXmlDocument stream;
        // Odd and even rounds pass different StartWriting arguments, so both are compared against
        // the tree.
        stream.StartWriting(round % 2 == 0 ? 0 : 4096);
        const int steps = static_cast<int>(random() % 60);
        total += steps;
        for (int step = 0; step < steps; ++step) {
            const std::string_view name = Names()[random() % Names().size()];
            const std::wstring& value = Values()[random() % Values().size()];
            // The 32-bit draw is reinterpreted as signed, which reaches negative numbers and
            // INT_MIN.
            const int number = static_cast<int>(static_cast<std::int32_t>(random()));
            bool written = true;
            bool built = true;
            // An operation the stream refuses is one it cannot write; the
            // tree is not asked, so both stay on the same document.
            switch (random() % 7) {
            case 0:
            case 1:
                written = stream.AddElem(name);
                if (written)
                    built = tree.AddElem(name);
                break;
            case 2:
                written = stream.AddAttrib(name, value);
                if (written)
                    built = tree.AddAttrib(name, value);
                break;
            case 3:
                written = stream.AddAttrib(name, number);
                if (written)
                    built = tree.AddAttrib(name, number);
                break;
            case 4:
                written = stream.IntoElem();
                if (written)
                    built = tree.IntoElem();
                break;
            case 5:
                written = stream.OutOfElem();
                // Both documents are asked to move out here, and they must give the same answer.
                ASSERT_EQ(tree.OutOfElem(), written);
                break;
            default:
                // One draw in four resets the sibling position on both documents; the others leave
                // both unchanged.
                if (random() % 4 == 0) {
                    stream.ResetMainPos();
                    tree.ResetMainPos();
                }
                break;
            }
            ASSERT_TRUE(built) << "round " << round << " step " << step;
            accepted += written;
            ASSERT_EQ(stream.GetTagName(), tree.GetTagName()) << "round " << round << " step " << step;
            // The whole text is compared after every step, so the first step that differs is the
            // one reported.
            ASSERT_EQ(stream.GetDoc(), tree.GetDoc()) << "round " << round << " step " << step;
        }
    }
    // At least half the steps must be accepted, so refusals cannot skip most of the comparison.
    EXPECT_GE(accepted, total / 2);
}

// The writer emits in order, so it refuses a second declaration, an attribute with no element, and
// moving in or out with nothing open.
TEST(CXmlWriterTest, RefusesWhatCannotBeWrittenInOrder)
{
    CXmlWriter writer;
    EXPECT_TRUE(writer.AddDeclaration());
    EXPECT_FALSE(writer.AddDeclaration());
    EXPECT_FALSE(writer.AddAttrib("a", 1));  // no element yet
    EXPECT_FALSE(writer.IntoElem());
    EXPECT_FALSE(writer.OutOfElem());
    writer.AddElem("Root");
    writer.IntoElem();
    writer.AddElem("Item");
    writer.OutOfElem();
    EXPECT_FALSE(writer.AddAttrib("late", 1));  // Root's start tag is written
    EXPECT_TRUE(writer.IntoElem());             // more content for Root is fine
    EXPECT_FALSE(writer.AddAttrib("late", 1));  // Item is finished
    EXPECT_FALSE(writer.IntoElem());
    writer.AddElem("More");
    // Item and More self-close, and GetDoc gives Root its end tag although Root is still open.
    EXPECT_EQ(writer.GetDoc(), std::string(kDeclaration) + "<Root>\r\n<Item/>\r\n<More/>\r\n</Root>\r\n");
}

TEST(CXmlWriterTest, SavesWhatItWouldReturn)
{
    // The process id keeps separate runs from sharing a folder.
    const fs::path dir = fs::temp_directory_path() / ("kesh_xmlwriter_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "out.pro";
    CXmlDocument doc;
    doc.StartWriting();
    doc.AddElem("Root");
    doc.AddAttrib("t1", L"\u4e2d&");
    doc.IntoElem();
    doc.AddElem("Open");  // still open when saved
    // The saved file must already hold the end tags for Open and Root, just as GetDoc gives them.
    ASSERT_TRUE(doc.Save(Utf8ToWide(file.string())));
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(bytes, doc.GetDoc());
    EXPECT_EQ(bytes, std::string(kDeclaration) + "<Root t1=\"\xe4\xb8\xad&amp;\">\r\n<Open/>\r\n</Root>\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary left

    // A document that is read again leaves writing.
    ASSERT_TRUE(doc.Load(Utf8ToWide(file.string())));
    ASSERT_TRUE(doc.FindElem("Root"));
    EXPECT_EQ(doc.GetAttrib("t1"), L"\u4e2d&");
    fs::remove_all(dir);
}
