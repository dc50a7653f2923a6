/*
 * Tests CXmlDocument, the tree that builds, writes, parses, saves and loads XML. Built documents
 * are compared byte for byte through GetDoc, parsed attributes are read back, and the current
 * position is walked with FindElem, IntoElem and OutOfElem. The file tests use a fixture that
 * gives each test its own empty temporary folder, then check Save and Load against the bytes on
 * disk and the folder's listing.
 */
#include "platform/xml/CXmlDocument.h"

#include "platform/xml/XmlText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// Start text for built documents; it ends in CRLF, the same line ending GetDoc writes after each
// tag.
constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

class XmlFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder name joins the run's random seed and the test's name, so tests in one run
        // never share a folder; remove_all first clears what an earlier run with the same seed
        // left.
        dir_ = fs::temp_directory_path() /
               ("kesh_xml_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Reads the whole file as raw bytes with no newline translation; a file that cannot be opened
    // reads as empty.
    static std::string ReadBytes(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void WriteBytes(const fs::path& p, const std::string& bytes)
    {
        // The unnamed stream is closed, and so flushed, at the end of this statement, before any
        // later read.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // Save and Load take wide paths, so the path's narrow string is converted as UTF-8, which
    // keeps non-ASCII names usable.
    static std::wstring Wide(const fs::path& p) { return Utf8ToWide(p.string()); }

    fs::path dir_;
};

}  // namespace

// Each tag sits on its own CRLF line, a childless element self-closes, and attributes keep the
// order they were added in.
TEST(CXmlDocumentTest, WritesTheExactLayout)
{
    CXmlDocument doc;
    ASSERT_TRUE(doc.SetDoc(kDeclaration));
    doc.AddElem("Root");
    doc.IntoElem();
    doc.AddElem("Empty");
    doc.AddElem("Item");
    doc.AddAttrib("Zeta", 1);
    doc.AddAttrib("Alpha", -20);
    // The five specials become entities, tab, LF and CR become numeric references, \x01 is
    // dropped, and U+4E2D becomes its three UTF-8 bytes.
    doc.AddAttrib("t1", L"<a&b> \"q\" '\t\n\r\x01\u4e2d");
    doc.IntoElem();
    doc.AddElem("Inner");
    doc.OutOfElem();
    doc.OutOfElem();

    EXPECT_EQ(doc.GetDoc(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<Root>\r\n"
              "<Empty/>\r\n"
              "<Item Zeta=\"1\" Alpha=\"-20\" t1=\"&lt;a&amp;b&gt; &quot;q&quot; &apos;&#9;&#10;&#13;\xe4\xb8\xad\">\r\n"
              "<Inner/>\r\n"
              "</Item>\r\n"
              "</Root>\r\n");
}

TEST(CXmlDocumentTest, AttributesReadBackAsWritten)
{
    const std::wstring texts[] = {L"", L"  two  blanks ", L"tab\there", L"lines\r\nand\rcr\n", L"<50 ms>",
                                  L"& \"' \u4e2d\u6587 \U0001F600"};
    CXmlDocument out;
    out.SetDoc(kDeclaration);
    out.AddElem("R");
    for (const std::wstring& t : texts)
        out.AddAttrib('a' + std::to_string(&t - texts), t);

    CXmlDocument in;
    ASSERT_TRUE(in.SetDoc(out.GetDoc()));
    ASSERT_TRUE(in.FindElem("R"));
    for (const std::wstring& t : texts)
        EXPECT_EQ(in.GetAttrib('a' + std::to_string(&t - texts)), t);
    // A missing attribute reads as an empty string and as 0.
    EXPECT_EQ(in.GetAttrib("absent"), L"");
    EXPECT_EQ(in.GetAttribInt("absent"), 0);
}

// A raw tab and CRLF inside a quoted value read back unchanged, not turned into spaces; the
// integer read skips the blank and stops at 'x', so " -12x" gives -12.
TEST(CXmlDocumentTest, LiteralWhitespaceInAttributesIsNotConverted)
{
    CXmlDocument doc;
    ASSERT_TRUE(doc.SetDoc("<R a=\"x\ty\r\nz\" n=\" -12x\"/>"));
    ASSERT_TRUE(doc.FindElem("R"));
    EXPECT_EQ(doc.GetAttrib("a"), L"x\ty\r\nz");
    EXPECT_EQ(doc.GetAttribInt("n"), -12);
}

TEST(CXmlDocumentTest, PositionMovesLikeTheProfileCodeExpects)
{
    CXmlDocument doc;
    ASSERT_TRUE(doc.SetDoc("<R><a i=\"1\"/><b i=\"2\"><c i=\"3\"/><c i=\"4\"/></b><a i=\"5\"/></R>"));
    // No element is current before the first FindElem, so neither move is possible.
    EXPECT_FALSE(doc.OutOfElem());
    EXPECT_FALSE(doc.IntoElem());
    ASSERT_TRUE(doc.FindElem("R"));
    ASSERT_TRUE(doc.IntoElem());

    EXPECT_TRUE(doc.FindElem("b"));
    EXPECT_EQ(doc.GetAttribInt("i"), 2);
    EXPECT_FALSE(doc.FindElem("b"));  // not found: position stays
    EXPECT_EQ(doc.GetAttribInt("i"), 2);
    EXPECT_TRUE(doc.IntoElem());
    EXPECT_TRUE(doc.FindElem("c"));
    EXPECT_EQ(doc.GetAttribInt("i"), 3);
    EXPECT_TRUE(doc.OutOfElem());
    EXPECT_EQ(doc.GetTagName(), "b");
    EXPECT_TRUE(doc.IntoElem());  // resumes after the child last visited
    EXPECT_TRUE(doc.FindElem("c"));
    EXPECT_EQ(doc.GetAttribInt("i"), 4);
    EXPECT_TRUE(doc.OutOfElem());

    EXPECT_TRUE(doc.FindElem("a"));
    EXPECT_EQ(doc.GetAttribInt("i"), 5);
    // Searching starts again from the first child, so FindElem with no name finds the a with i=1.
    doc.ResetMainPos();
    EXPECT_TRUE(doc.FindElem());
    EXPECT_EQ(doc.GetAttribInt("i"), 1);

    // Adding goes after the current element.
    EXPECT_TRUE(doc.AddElem("new"));
    doc.ResetPos();
    EXPECT_EQ(doc.GetDoc(),
              "<R>\r\n<a i=\"1\"/>\r\n<new/>\r\n<b i=\"2\">\r\n<c i=\"3\"/>\r\n<c i=\"4\"/>\r\n</b>\r\n"
              "<a i=\"5\"/>\r\n</R>\r\n");
}

// The texts have an unclosed root, an unterminated quote, a mismatched end tag, and a duplicate
// attribute followed by a stray '<'. A refused text leaves no element to find.
TEST(CXmlDocumentTest, RejectsTextThatIsNotWellFormed)
{
    const char* bad[] = {"<R>", "<R a=\"1></R>", "<R></S>", "<R a=\"1\" a=\"2\"/><"};
    for (const char* text : bad) {
        CXmlDocument doc;
        EXPECT_FALSE(doc.SetDoc(text)) << "[" << text << "]";
        EXPECT_FALSE(doc.FindElem()) << text;
    }
}

// The target has a non-ASCII name and holds "old"; afterwards it holds exactly GetDoc's bytes, and
// the folder has one entry, so nothing else is left beside it.
TEST_F(XmlFileTest, SaveWritesTheBytesAndReplacesTheTarget)
{
    const fs::path target = dir_ / "\u914d\u7f6e.pro";
    WriteBytes(target, "old");
    CXmlDocument doc;
    doc.SetDoc(kDeclaration);
    doc.AddElem("R");
    doc.AddAttrib("v", L"\u4e2d");
    ASSERT_TRUE(doc.Save(Wide(target)));
    EXPECT_EQ(ReadBytes(target), doc.GetDoc());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

    CXmlDocument back;
    ASSERT_TRUE(back.Load(Wide(target)));
    ASSERT_TRUE(back.FindElem("R"));
    EXPECT_EQ(back.GetAttrib("v"), L"\u4e2d");
}

// Save fails for a missing parent folder, an empty path and a path that is a folder. The folder
// keeps its content, and the listing shows only that folder.
TEST_F(XmlFileTest, FailedSaveKeepsWhatWasThere)
{
    CXmlDocument doc;
    doc.SetDoc(kDeclaration);
    doc.AddElem("R");

    EXPECT_FALSE(doc.Save(Wide(dir_ / "missing" / "x.pro")));
    EXPECT_FALSE(doc.Save(L""));

    const fs::path folder = dir_ / "folder.pro";
    fs::create_directories(folder / "inside");
    EXPECT_FALSE(doc.Save(Wide(folder)));
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// The declared ISO-8859-1 byte 0xE9 reads as U+00E9. An absent path, an empty file, an unclosed
// element, text with no element, a folder and an endless device all fail to load.
TEST_F(XmlFileTest, LoadDecodesTheDeclaredEncodingAndRejectsBadFiles)
{
    const fs::path latin = dir_ / "latin.xml";
    WriteBytes(latin, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<R t=\"caf\xe9\"/>\r\n");
    CXmlDocument doc;
    ASSERT_TRUE(doc.Load(Wide(latin)));
    ASSERT_TRUE(doc.FindElem("R"));
    EXPECT_EQ(doc.GetAttrib("t"), L"caf\u00e9");

    const fs::path empty = dir_ / "empty.xml";
    WriteBytes(empty, "");
    const fs::path broken = dir_ / "broken.xml";
    WriteBytes(broken, "<?xml version=\"1.0\"?>\r\n<R>\r\n");
    const fs::path noElement = dir_ / "text.xml";
    WriteBytes(noElement, "<?xml version=\"1.0\"?>\r\ntext only\r\n");
    for (const fs::path& p : {dir_ / "absent.xml", empty, broken, noElement, dir_, fs::path("/dev/zero")}) {
        CXmlDocument d;
        EXPECT_FALSE(d.Load(Wide(p))) << p;
        EXPECT_FALSE(d.FindElem()) << p;
    }
}
