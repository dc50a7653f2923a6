/*
 * Writes a paged list as a List element whose seven settings are attributes and, when it has
 * texts, one x child per item holding its text and its nested list. It reads that form back
 * through the pull reader with ReadIn and ReadItems calling each other one nesting level at a
 * time. Each level gathers its items in its own scratch room before moving them into the list. A
 * budget shared by the whole read caps how many items may be created. Both directions agree on
 * attribute order and on an item's ID being its position.
 */
#include "app/data/ProfileFileLists.h"

#include <iterator>
#include <string_view>

namespace {

// The order here is the order of values in ReadIn: index 0 is SizeOfView and index 6 is PlayMode,
// so reordering this table reorders the fields read.
constexpr std::string_view kListAttributes[] = {"SizeOfView", "ViewStartAt", "CursorPos", "Cycles",
                                                "IsAutoInterval", "Delay", "PlayMode"};

}  // namespace

void WriteList(ProfileText& out, const CPagedList& list)
{
    out.Put("<List SizeOfView=\"");
    out.Int(list.SizeOfView);
    out.Put("\" ViewStartAt=\"");
    out.Int(list.ViewStartAt);
    out.Put("\" CursorPos=\"");
    out.Int(list.CursorPos);
    out.Put("\" Cycles=\"");
    out.Int(list.Cycles);
    out.Put("\" IsAutoInterval=\"");
    out.Int(list.IsAutoInterval ? 1 : 0);
    out.Put("\" Delay=\"");
    out.Int(list.Delay);
    out.Put("\" PlayMode=\"");
    out.Int(list.PlayMode);
    // A list with no texts closes its element at once, with no x children.
    if (list.Texts.empty()) {
        out.Put("\"/>\r\n");
        return;
    }
    out.Put("\">\r\n");
    // Each item is written with its position as ID, which is where ReadItems puts it back.
    for (int i = 0; i < list.Count(); ++i) {
        out.Put("<x ID=\"");
        out.Int(i);
        out.Put("\" t1=\"");
        out.Text(list.Texts[static_cast<std::size_t>(i)]);
        out.Put("\">\r\n");
        WriteList(out, list.Children[static_cast<std::size_t>(i)]);
        out.Put("</x>\r\n");
    }
    out.Put("</List>\r\n");
}

std::size_t ProfileListReader::ReadIn(CPagedList& list, int depth)
{
    // Cleared first, so an element with no List child leaves an empty list behind.
    list.Clear();
    while (reader_.NextChild()) {
        if (reader_.Name() != "List")
            continue;
        int values[std::size(kListAttributes)];
        reader_.AttribInts(kListAttributes, values, std::size(kListAttributes));
        list.SizeOfView = values[0];
        list.ViewStartAt = values[1];
        list.CursorPos = values[2];
        list.Cycles = values[3];
        list.IsAutoInterval = values[4] != 0;
        list.Delay = values[5];
        list.PlayMode = values[6];
        std::size_t bytes = 0;
        // items_ holds kMaxDepth levels, so a list at that depth keeps its settings but none of
        // its items.
        if (depth < CPagedList::kMaxDepth) {
            reader_.Enter();
            bytes = ReadItems(list, depth);
        } else {
            bytes = list.SavedXmlBytes();
        }
        reader_.Leave();
        // Only the first List child is read.
        return bytes;
    }
    // No List child was found: the size is that of the cleared list.
    return list.SavedXmlBytes();
}

std::size_t ProfileListReader::ReadItems(CPagedList& list, int depth)
{
    // Each depth has its own scratch, so the nested ReadIn at depth + 1 never disturbs the items
    // gathered here.
    Items& items = items_[depth];
    while (reader_.NextChild()) {
        if (reader_.Name() != "x")
            continue;
        const int id = reader_.AttribInt("ID");
        if (id < 0)
            continue;
        // An ID past the longest list is noted and skipped, so it never grows the scratch.
        if (id > CPagedList::kMaxItemId) {
            budget_.listTooLong = true;
            continue;
        }
        const auto at = static_cast<std::size_t>(id);
        if (at >= items.texts.size()) {
            // Every gap is charged as well: with 3 texts held and ID 7, grow is 5 for positions 3
            // to 7.
            const auto grow = static_cast<long long>(at + 1 - items.texts.size());
            // Over budget, this item is dropped and reading goes on with the next one.
            if (grow > budget_.itemsLeft) {
                budget_.exceeded = true;
                continue;
            }
            budget_.itemsLeft -= grow;
            // An item the file skips holds an empty child.
            static const std::size_t kEmptyChildBytes = CPagedList().SavedXmlBytes();
            items.texts.resize(at + 1);
            items.children.resize(at + 1);
            // Gap items count as saving an empty child, and that size is computed only once.
            items.childBytes.resize(at + 1, kEmptyChildBytes);
        }
        // A repeated ID overwrites the earlier text.
        items.texts[at] = reader_.WideAttrib("t1");
        reader_.Enter();
        // An item given again is replaced whole, down to the view size a
        // new child starts with.
        CPagedList& child = items.children[at];
        child.SizeOfView = 0;
        // Each child's saved size is kept, so the list's own size below is built from these
        // figures.
        items.childBytes[at] = ReadIn(child, depth + 1);
    }
    list.Texts.assign(std::make_move_iterator(items.texts.begin()), std::make_move_iterator(items.texts.end()));
    list.Children.assign(std::make_move_iterator(items.children.begin()),
                         std::make_move_iterator(items.children.end()));
    const std::size_t bytes = list.SavedXmlBytes(items.childBytes);
    // clear keeps each vector's capacity, so the next list read at this depth reuses the same
    // memory.
    items.texts.clear();
    items.children.clear();
    items.childBytes.clear();
    return bytes;
}
