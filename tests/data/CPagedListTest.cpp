/*
 * Exercises CPagedList, a list of texts each paired with a child list, shown through a window of
 * SizeOfView rows that starts at ViewStartAt and holds a cursor at CursorPos. Row-based calls
 * count from ViewStartAt, while IndexOfText and SelectIndex use absolute indexes. The tests
 * require Texts and Children to stay the same length and the view and cursor to be adjusted by
 * every edit, even from out-of-range starting values. They also cover deep copying, Clear,
 * comparison, adding or selecting a preset, and XML saving and loading with limits on ids, depth
 * and an item budget.
 */
#include "app/data/CPagedList.h"

#include "platform/xml/CXmlDocument.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace {

// n items "0".."n-1", each with a child holding one step.
CPagedList MakeList(int n, int sizeOfView, int viewStartAt = 0, int cursorPos = 0)
{
    // View and cursor are assigned after the items, unchecked, so tests can start from any values,
    // even INT_MIN.
    CPagedList list;
    list.SizeOfView = sizeOfView;
    for (int i = 0; i < n; ++i) {
        list.Texts.push_back(std::to_wstring(i));
        // Each child holds one text "stepN" and one default grandchild, so children are told apart
        // and nesting is exercised.
        CPagedList child;
        child.Texts.push_back(L"step" + std::to_wstring(i));
        child.Children.emplace_back();
        list.Children.push_back(child);
    }
    list.ViewStartAt = viewStartAt;
    list.CursorPos = cursorPos;
    return list;
}

std::wstring Joined(const CPagedList& list)
{
    // Writes a comma after each text, so an empty list gives "" and a list holding one empty text
    // gives ",".
    std::wstring s;
    for (const std::wstring& t : list.Texts)
        s += t + L",";
    return s;
}

}  // namespace

TEST(CPagedListTest, RowOperationsKeepViewAndCursorRight)
{
    struct Case {
        const char* what;
        CPagedList list;
        std::function<void(CPagedList&)> op;
        int count, viewStartAt, cursorPos;
    };
    // In "seventh append scrolls", 6 items fill a 6-row view with the cursor on the last row;
    // appending makes 7, and view start 1 with cursor 5 points at index 6, the new item. In
    // "append while scrolled back", 20 items in a 9-row view become 21, with view start 12 and
    // cursor 8 ending on index 20.
    const Case cases[] = {
        {"append to empty", MakeList(0, 6), [](CPagedList& l) { l.SetRowText(20000, L"a"); }, 1, 0, 0},
        {"seventh append scrolls", MakeList(6, 6, 0, 5), [](CPagedList& l) { l.SetRowText(20000, L"a"); }, 7, 1, 5},
        {"append while scrolled back", MakeList(20, 9), [](CPagedList& l) { l.InsertRow(200000, L"a"); }, 21, 12, 8},
        {"append by negative row", MakeList(2, 6), [](CPagedList& l) { l.SetRowText(-1, L"a"); }, 3, 0, 2},
        {"append, view still has room", MakeList(3, 6, 1, 0), [](CPagedList& l) { l.SetRowText(99, L"a"); }, 4, 1, 2},
        {"insert inside keeps view", MakeList(12, 9, 2, 4), [](CPagedList& l) { l.InsertRow(1, L"a"); }, 13, 2, 4},
        {"replace keeps view", MakeList(12, 9, 2, 4), [](CPagedList& l) { l.SetRowText(0, L"a"); }, 12, 2, 4},
        {"delete on empty", MakeList(0, 6), [](CPagedList& l) { l.DeleteRow(0); }, 0, 0, 0},
        {"delete the only item", MakeList(1, 6), [](CPagedList& l) { l.DeleteRow(0); }, 0, 0, 0},
        {"delete past the end", MakeList(4, 6, 0, 1), [](CPagedList& l) { l.DeleteRow(50); }, 3, 0, 1},
        {"delete negative row", MakeList(4, 6, 0, 3), [](CPagedList& l) { l.DeleteRow(-3); }, 3, 0, 2},
        {"delete last of scrolled", MakeList(15, 9, 6, 8), [](CPagedList& l) { l.DeleteRow(8); }, 14, 6, 7},
        {"delete pulls view back", MakeList(3, 6, 2, 0), [](CPagedList& l) { l.DeleteRow(0); }, 2, 1, 0},
        {"select in view", MakeList(10, 6, 3, 0), [](CPagedList& l) { l.SelectIndex(5); }, 10, 3, 2},
        {"select below view", MakeList(13, 6, 3, 0), [](CPagedList& l) { l.SelectIndex(12); }, 13, 12, 0},
        {"select past the end", MakeList(10, 6, 0, 0), [](CPagedList& l) { l.SelectIndex(500); }, 10, 9, 0},
        {"select negative", MakeList(10, 6, 4, 1), [](CPagedList& l) { l.SelectIndex(-4); }, 10, 0, 0},
        {"select on empty", MakeList(0, 6, 3, 2), [](CPagedList& l) { l.SelectIndex(2); }, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Cases are const, so each operation runs on a copy.
        CPagedList list = c.list;
        c.op(list);
        EXPECT_EQ(list.Count(), c.count) << c.what;
        EXPECT_EQ(list.Children.size(), list.Texts.size()) << c.what;
        EXPECT_EQ(list.ViewStartAt, c.viewStartAt) << c.what;
        EXPECT_EQ(list.CursorPos, c.cursorPos) << c.what;
    }
}

TEST(CPagedListTest, RowsAddressItemsFromTheView)
{
    // With ViewStartAt 2, row 0 is item 2 and row -2 is item 0; rows whose absolute index falls
    // outside 0..4 read as "".
    CPagedList list = MakeList(5, 6, 2, 0);
    EXPECT_EQ(list.GetRowText(0), L"2");
    EXPECT_EQ(list.GetRowText(-2), L"0");
    EXPECT_EQ(list.GetRowText(-3), L"");
    EXPECT_EQ(list.GetRowText(3), L"");
    EXPECT_EQ(list.GetRowChild(1).Texts, std::vector<std::wstring>{L"step3"});

    // A row with no item gives an empty list whose SizeOfView is the parent's 6; a default list
    // saves SizeOfView 0, as the nested XML test shows.
    const CPagedList none = list.GetRowChild(3);
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(none.SizeOfView, 6);
    EXPECT_EQ(none.Delay, 30);

    CPagedList child = MakeList(1, 9);
    // Row 3 from start 2 is index 5, past the end.
    list.SetRowChild(3, child);  // no item there: nothing
    EXPECT_EQ(Joined(list), L"0,1,2,3,4,");
    // Row -1 from start 2 is item 1.
    list.SetRowChild(-1, child);
    EXPECT_EQ(list.Children[1].Texts, child.Texts);

    // Row 0 is index 2, so "new" goes in before "2" and gets an empty child with the parent's
    // SizeOfView.
    list.InsertRow(0, L"new");
    EXPECT_EQ(Joined(list), L"0,1,new,2,3,4,");
    EXPECT_EQ(list.Children[2].Count(), 0);
    EXPECT_EQ(list.Children[2].SizeOfView, 6);
    // Row 1 is now index 3, which holds "2"; the children move with their texts, so Children[3]
    // holds step3.
    list.DeleteRow(1);
    EXPECT_EQ(Joined(list), L"0,1,new,3,4,");
    EXPECT_EQ(list.Children[3].Texts, std::vector<std::wstring>{L"step3"});
}

TEST(CPagedListTest, CopyClearAndCompare)
{
    CPagedList list = MakeList(3, 9, 1, 1);
    list.Cycles = 4;
    list.Delay = 77;
    list.PlayMode = 2;
    list.IsAutoInterval = true;

    CPagedList copy;
    // CopyFrom must copy the children deeply: changing the source's child afterwards leaves the
    // copy's "step0".
    copy.CopyFrom(list);
    list.Children[0].Texts[0] = L"changed";
    EXPECT_EQ(copy.Children[0].Texts[0], L"step0");
    EXPECT_TRUE(copy.IsSameContent(list));
    EXPECT_EQ(copy.ViewStartAt, 1);
    EXPECT_EQ(copy.SizeOfView, 9);

    copy.Delay = 78;
    EXPECT_FALSE(copy.IsSameContent(list));

    // A child copied over its own parent.
    list = list.Children[1];
    // The assignment above reads from an element of the very list it overwrites, and must still
    // yield that child's single text.
    EXPECT_EQ(Joined(list), L"step1,");

    // Clear empties the items and resets Cycles to 1, Delay to 30, IsAutoInterval to false and
    // PlayMode to 0, but keeps SizeOfView 9.
    copy.Clear();
    EXPECT_EQ(copy.Count(), 0);
    EXPECT_EQ(copy.SizeOfView, 9);
    EXPECT_EQ(copy.Cycles, 1);
    EXPECT_EQ(copy.Delay, 30);
    EXPECT_FALSE(copy.IsAutoInterval);
    EXPECT_EQ(copy.PlayMode, 0);

    EXPECT_EQ(MakeList(3, 6).IndexOfText(L"2"), 2);
    CPagedList named;
    named.SetRowText(9, L"Macro");
    // The match is case-sensitive; SetRowText(9) on an empty list had appended "Macro" at index 0.
    EXPECT_EQ(named.IndexOfText(L"macro"), -1);
    EXPECT_EQ(named.IndexOfText(L"Macro"), 0);
}

TEST(CPagedListTest, SelectOrAddPresetAddsOnceThenSelects)
{
    CPagedList presets = MakeList(8, 6, 2, 0);
    CPagedList steps;
    steps.Texts = {L"A", L"B"};
    steps.Children.resize(2);

    // No child matches, so a "default" item holding steps is appended at index 8 and selected.
    presets.SelectOrAddPreset(steps);
    ASSERT_EQ(presets.Count(), 9);
    EXPECT_EQ(presets.Texts[8], L"default");
    EXPECT_TRUE(presets.Children[8].IsSameContent(steps));
    EXPECT_EQ(presets.ViewStartAt + presets.CursorPos, 8);

    presets.SelectIndex(0);
    // Equal content is found again: index 8 is reselected and nothing is added.
    presets.SelectOrAddPreset(steps);
    EXPECT_EQ(presets.Count(), 9);
    EXPECT_EQ(presets.ViewStartAt + presets.CursorPos, 8);

    // A preset's own child passed back selects it.
    presets.SelectOrAddPreset(presets.Children[3]);
    // The argument refers into the list's own Children, and must still select index 3 without
    // adding.
    EXPECT_EQ(presets.Count(), 9);
    EXPECT_EQ(presets.ViewStartAt + presets.CursorPos, 3);

    // A full list grows no further: its last preset makes room.
    CPagedList full = MakeList(CPagedList::kMaxItems, 6);
    // At kMaxItems the last preset is replaced by "default" instead of growing the list, and the
    // one before it is kept.
    full.SelectOrAddPreset(steps);
    ASSERT_EQ(full.Count(), CPagedList::kMaxItems);
    EXPECT_EQ(full.Texts.back(), L"default");
    EXPECT_TRUE(full.Children.back().IsSameContent(steps));
    EXPECT_EQ(full.ViewStartAt + full.CursorPos, CPagedList::kMaxItems - 1);
    EXPECT_EQ(full.Texts[CPagedList::kMaxItems - 2], std::to_wstring(CPagedList::kMaxItems - 2));
}

TEST(CPagedListTest, ViewFieldsFromAFileNeverOverflow)
{
    for (int bad : {INT_MIN, INT_MAX, -1}) {
        // Rows count from ViewStartAt, so adding a row to INT_MAX or INT_MIN would overflow int if
        // summed plainly; the test only asks that every call returns and that Texts and Children
        // stay paired.
        CPagedList list = MakeList(3, bad, bad, bad);
        list.SetRowText(20000, L"x");
        list.InsertRow(bad, L"y");
        list.GetRowText(bad);
        list.SelectIndex(1);
        list.SizeOfView = bad;
        list.ViewStartAt = bad;
        list.CursorPos = bad;
        list.DeleteRow(bad);
        list.SelectIndex(INT_MAX);
        list.SelectOrAddPreset(MakeList(1, 6));
        EXPECT_EQ(list.Texts.size(), list.Children.size());
    }
}

TEST(CPagedListXmlTest, EmptyListWritesOneElementAndReadsBack)
{
    CPagedList list;
    list.SizeOfView = 9;
    list.ViewStartAt = 3;
    list.CursorPos = -2;
    list.Cycles = 5;
    list.IsAutoInterval = true;
    list.Delay = 120;
    list.PlayMode = 2;

    CXmlDocument doc;
    list.SaveXml(doc);
    // An empty list writes one self-closing List element with all seven attributes, the boolean as
    // 1, and a \r\n line end.
    EXPECT_EQ(doc.GetDoc(),
              "<List SizeOfView=\"9\" ViewStartAt=\"3\" CursorPos=\"-2\" Cycles=\"5\" IsAutoInterval=\"1\" "
              "Delay=\"120\" PlayMode=\"2\"/>\r\n");

    // Starting with two items shows that LoadXml replaces existing content; the negative CursorPos
    // survives the round trip.
    CPagedList back = MakeList(2, 6);
    doc.ResetPos();
    back.LoadXml(doc);
    EXPECT_EQ(back.Count(), 0);
    EXPECT_TRUE(back.IsSameContent(list));
    EXPECT_EQ(back.SizeOfView, 9);
    EXPECT_EQ(back.ViewStartAt, 3);
    EXPECT_EQ(back.CursorPos, -2);
}

TEST(CPagedListXmlTest, NestedListsRoundTrip)
{
    CPagedList list = MakeList(3, 6, 0, 2);
    list.Texts[1] = L"<50 ms> & \"\u4e2d\" \t";
    CXmlDocument doc;
    list.SaveXml(doc);
    // Each item is an x element with ID and t1 attributes, with its child's List nested inside it;
    // the child's SizeOfView was never set, so it is saved as 0.
    const std::string head =
              "<List SizeOfView=\"6\" ViewStartAt=\"0\" CursorPos=\"2\" Cycles=\"1\" IsAutoInterval=\"0\" "
              "Delay=\"30\" PlayMode=\"0\">\r\n<x ID=\"0\" t1=\"0\">\r\n<List SizeOfView=\"0\" ViewStartAt=\"0\" "
              "CursorPos=\"0\" Cycles=\"1\" IsAutoInterval=\"0\" Delay=\"30\" PlayMode=\"0\">\r\n";
    EXPECT_EQ(doc.GetDoc().substr(0, head.size()), head);

    CXmlDocument in;
    // Markup characters in the text must be escaped by the save, or this parse would fail.
    ASSERT_TRUE(in.SetDoc(doc.GetDoc()));
    CPagedList back;
    back.LoadXml(in);
    EXPECT_TRUE(back.IsSameContent(list));
    EXPECT_EQ(back.CursorPos, 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(back.Children[i].Texts, list.Children[i].Texts);
    // Loading leaves the document positioned on the List element.
    EXPECT_EQ(in.GetTagName(), "List");
}

TEST(CPagedListXmlTest, SavedBytesAreWhatSaveXmlWrites)
{
    CPagedList list = MakeList(12, 6, 0, 2);
    list.Texts[1] = L"<50 ms> & \"\u4e2d\" '\t\r\n\x01\U0001F600";
    list.Texts[2] = std::wstring(L"cut\0here", 8);
    list.Texts[3] = std::wstring(1, static_cast<wchar_t>(0xD800));
    list.Children[4] = MakeList(3, 9, 0, 1);
    list.Children[4].Delay = -2147483647 - 1;
    list.Cycles = 2147483647;
    const CPagedList empty;
    CPagedList smallest;
    smallest.Cycles = smallest.Delay = 0;
    smallest.SetRowText(0, L"");
    smallest.ViewStartAt = smallest.CursorPos = 0;
    smallest.Children[0].Cycles = smallest.Children[0].Delay = 0;
    // Covers text needing escapes, an embedded NUL, a lone surrogate, INT_MIN and INT_MAX values,
    // a default list, and the smallest one-item list with every number zeroed.
    for (const CPagedList* l : {static_cast<const CPagedList*>(&list), &empty, static_cast<const CPagedList*>(&smallest)}) {
        CXmlDocument doc;
        doc.StartWriting();
        l->SaveXml(doc);
        // sizeof counts the terminating null, hence the minus one.
        const std::size_t declaration = sizeof("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n") - 1;
        EXPECT_EQ(l->SavedXmlBytes(), doc.GetDoc().size() - declaration);
    }
    CPagedList noItems = smallest;
    noItems.Clear();
    noItems.Cycles = noItems.Delay = 0;
    // Closing a list that has items takes ">\r\n</List>\r\n" rather than "/>\r\n"; adding back
    // that difference leaves the bytes of one minimal item, and the two sizeof nulls cancel out.
    EXPECT_EQ(smallest.SavedXmlBytes() - noItems.SavedXmlBytes() + sizeof("/>\r\n") - sizeof(">\r\n</List>\r\n"),
              CPagedList::kMinSavedItemBytes);
}

TEST(CPagedListXmlTest, ReadsWhateverIdsAndAttributesAFileHolds)
{
    struct Case {
        const char* what;
        const char* xml;
        const wchar_t* texts;
        int sizeOfView, cycles, delay;
    };
    // Each ID sets the text at that index, with gaps filled by empty texts; a later duplicate wins
    // and order does not matter. A missing ID counts as 0 and a missing t1 as empty, while
    // negative or oversized IDs are skipped. Attributes absent from List read as 0, not 1 and 30,
    // and " 12ms" reads as 12. A null texts marks the largest-ID case, which is checked by count
    // instead.
    const Case cases[] = {
        {"gap in IDs", "<List SizeOfView='9'><x ID='0' t1='a'/><x ID='2' t1='c'><List/></x></List>", L"a,,c,", 9, 0, 0},
        {"later ID replaces", "<List><x ID='1' t1='a'/><x ID='1' t1='b'/></List>", L",b,", 0, 0, 0},
        {"descending IDs", "<List><x ID='2' t1='c'/><x ID='0' t1='a'/><x ID='1' t1='b'/></List>", L"a,b,c,", 0, 0, 0},
        {"absent t1 and ID", "<List Cycles='3'><x/></List>", L",", 0, 3, 0},
        {"hostile IDs skipped", "<List><x ID='-1' t1='n'/><x ID='65536' t1='h'/><x ID='99999999999' t1='h'/></List>",
         L"", 0, 0, 0},
        {"largest ID", "<List Delay=' 12ms'><x ID='65535' t1='z'/></List>", nullptr, 0, 0, 12},
        {"blanks kept", "<List><x ID='+0' t1='  a b  '/></List>", L"  a b  ,", 0, 0, 0},
        {"other elements ignored", "<y/><List Cycles='-4'><y ID='0' t1='q'/><x ID='0' t1='p'/></List>", L"p,", 0, -4, 0},
    };
    for (const Case& c : cases) {
        CXmlDocument doc;
        // The wrapper is entered so that LoadXml searches R's children, past the leading <y/>.
        ASSERT_TRUE(doc.SetDoc(std::string("<R>") + c.xml + "</R>")) << c.what;
        doc.FindElem("R");
        doc.IntoElem();
        CPagedList list = MakeList(4, 6);
        list.LoadXml(doc);
        if (c.texts)
            EXPECT_EQ(Joined(list), c.texts) << c.what;
        else
            EXPECT_EQ(list.Count(), CPagedList::kMaxItemId + 1) << c.what;
        EXPECT_EQ(list.Texts.size(), list.Children.size()) << c.what;
        EXPECT_EQ(list.SizeOfView, c.sizeOfView) << c.what;
        EXPECT_EQ(list.Cycles, c.cycles) << c.what;
        EXPECT_EQ(list.Delay, c.delay) << c.what;
    }
}

TEST(CPagedListXmlTest, NoListLeavesAClearedListWithItsSizeOfView)
{
    CXmlDocument doc;
    ASSERT_TRUE(doc.SetDoc("<R><x/></R>"));
    doc.FindElem("R");
    doc.IntoElem();
    // With no List among R's children, items are cleared and Cycles and Delay go back to 1 and 30,
    // while SizeOfView 6 stays and the document position does not move.
    CPagedList list = MakeList(3, 6, 1, 1);
    list.Delay = 5;
    list.LoadXml(doc);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.SizeOfView, 6);
    EXPECT_EQ(list.Cycles, 1);
    EXPECT_EQ(list.Delay, 30);
    EXPECT_TRUE(doc.FindElem("x"));  // position unchanged
}

TEST(CPagedListXmlTest, HostileFilesStayBounded)
{
    // Deep nesting: read to a fixed depth, no stack exhaustion.
    std::string deep;
    for (int i = 0; i < 5000; ++i)
        deep += "<List><x ID='0' t1='d'>";
    for (int i = 0; i < 5000; ++i)
        deep += "</x></List>";
    CXmlDocument doc;
    ASSERT_TRUE(doc.SetDoc(deep));
    CPagedList list;
    list.LoadXml(doc);
    int depth = 0;
    // Depth is counted by following the first child for as long as it has items.
    for (const CPagedList* l = &list; l->Count() > 0; l = &l->Children[0])
        ++depth;
    EXPECT_EQ(depth, CPagedList::kMaxDepth);

    // Many large sparse IDs draw from one budget instead of gigabytes.
    std::string sparse = "<List>";
    // Each item's child holds one item at kMaxItemId, which would expand to kMaxItemId + 1 items;
    // only the first child fits in the budget, and later ones come back empty.
    for (int i = 0; i < 100; ++i)
        sparse += "<x ID='" + std::to_string(i) + "' t1='p'><List><x ID='" + std::to_string(CPagedList::kMaxItemId) +
                  "'/></List></x>";
    sparse += "</List>";
    ASSERT_TRUE(doc.SetDoc(sparse));
    // Passed by reference and drawn down as items are created; it must not go negative.
    long long budget = 200000;
    list.LoadXml(doc, budget);
    EXPECT_EQ(list.Count(), 100);
    EXPECT_GE(budget, 0);
    EXPECT_EQ(list.Children[0].Count(), CPagedList::kMaxItemId + 1);
    EXPECT_EQ(list.Children[99].Count(), 0);

    // An ID past the longest list a list may be is skipped, and noted.
    ASSERT_TRUE(doc.SetDoc("<List><x ID='" + std::to_string(CPagedList::kMaxItems) + "'/><x ID='2'/></List>"));
    // The ID equal to kMaxItems is skipped and flagged as listTooLong rather than exceeded; ID 2
    // alone makes 3 items.
    CPagedList::ItemBudget noted{100};
    list.LoadXml(doc, noted);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_TRUE(noted.listTooLong);
    EXPECT_FALSE(noted.exceeded);
}
