/*
 * A list of text rows in which each row owns a child list of the same type. Texts and Children
 * stay parallel, so every insert and erase touches both. Row arguments count from ViewStartAt and
 * are turned into item indexes by ItemIndex, with a cursor kept relative to the view. The list
 * saves itself as nested List and x elements and predicts the saved size in bytes. Loading is
 * bounded by a depth limit and by an item budget shared across the whole tree.
 */
#include "app/data/CPagedList.h"

#include "platform/xml/CXmlDocument.h"
#include "platform/xml/XmlText.h"

#include <climits>

namespace {

// View fields may come from a file with any value; arithmetic on them is done
// wide and stored saturated so it can never overflow.
int Saturate(long long v)
{
    // For example, 3000000000 is stored as INT_MAX rather than wrapping.
    return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

}  // namespace

CPagedList::CPagedList() = default;

CPagedList::~CPagedList()
{
    Clear();
}

CPagedList::CPagedList(const CPagedList& other)
{
    CopyFrom(other);
}

CPagedList& CPagedList::operator=(const CPagedList& other)
{
    return CopyFrom(other);
}

// SizeOfView is not reset, so a cleared list keeps its page size. Cycles returns to 1 and Delay to
// 30.
void CPagedList::Clear()
{
    Texts.clear();
    Children.clear();
    ViewStartAt = 0;
    CursorPos = 0;
    Cycles = 1;
    IsAutoInterval = false;
    Delay = 30;
    PlayMode = 0;
}

CPagedList& CPagedList::CopyFrom(const CPagedList& src)
{
    if (this == &src)
        return *this;
    // src may live inside this tree (a child copied over its parent): copy
    // it out before clearing.
    std::vector<std::wstring> texts = src.Texts;
    std::vector<CPagedList> children = src.Children;
    Clear();
    SizeOfView = src.SizeOfView;
    ViewStartAt = src.ViewStartAt;
    CursorPos = src.CursorPos;
    Cycles = src.Cycles;
    Delay = src.Delay;
    IsAutoInterval = src.IsAutoInterval;
    PlayMode = src.PlayMode;
    Texts = std::move(texts);
    Children = std::move(children);
    return *this;
}

int CPagedList::ItemIndex(int row) const
{
    // The sum is taken as long long, so a ViewStartAt near INT_MAX plus a row cannot overflow.
    // Anything outside 0..Count()-1 gives -1.
    const long long index = static_cast<long long>(ViewStartAt) + row;
    return index >= 0 && index < Count() ? static_cast<int>(index) : -1;
}

CPagedList CPagedList::NewChild() const
{
    // A child inherits only the parent's page size. All other fields keep their defaults.
    CPagedList child;
    child.SizeOfView = SizeOfView;
    return child;
}

std::wstring CPagedList::GetRowText(int row) const
{
    const int i = ItemIndex(row);
    // A row outside the list yields empty text. GetRowChild likewise yields an empty child, not an
    // error.
    return i < 0 ? std::wstring() : Texts[i];
}

CPagedList CPagedList::GetRowChild(int row) const
{
    const int i = ItemIndex(row);
    return i < 0 ? NewChild() : Children[i];
}

void CPagedList::Append(const std::wstring& text)
{
    // Append keeps the new last item visible. Take SizeOfView 5 with ViewStartAt 0. At three
    // items, e is 3, so CursorPos becomes 2. At six items, e is 6, so the view scrolls to
    // ViewStartAt 1 and CursorPos becomes 4, the last visible row.
    Texts.push_back(text);
    Children.push_back(NewChild());
    const long long n = Count();
    const long long e = n - ViewStartAt;
    if (e - SizeOfView < 1) {
        CursorPos = Saturate(e - 1);
    } else {
        ViewStartAt = Saturate(n - SizeOfView);
        CursorPos = Saturate(static_cast<long long>(SizeOfView) - 1);
    }
}

void CPagedList::SetRowText(int row, const std::wstring& text)
{
    // A row outside the list appends the text instead of failing.
    const int i = ItemIndex(row);
    if (i < 0)
        Append(text);
    else
        Texts[i] = text;
}

void CPagedList::SetRowChild(int row, const CPagedList& child)
{
    // An out-of-range row is ignored, and the copy goes deep into the existing child.
    const int i = ItemIndex(row);
    if (i >= 0)
        Children[i].CopyFrom(child);
}

void CPagedList::InsertRow(int row, const std::wstring& text)
{
    // Inserting before item i leaves ViewStartAt and CursorPos unchanged, so the cursor may now
    // point one item earlier in the data than before.
    const int i = ItemIndex(row);
    if (i < 0) {
        Append(text);
        return;
    }
    Texts.insert(Texts.begin() + i, text);
    Children.insert(Children.begin() + i, NewChild());
}

void CPagedList::DeleteRow(int row)
{
    if (Texts.empty())
        return;
    int i = ItemIndex(row);
    // A row outside the list removes the last item.
    if (i < 0)
        i = Count() - 1;
    Texts.erase(Texts.begin() + i);
    Children.erase(Children.begin() + i);
    const int count = Count();
    if (count == 0) {
        ViewStartAt = 0;
        CursorPos = 0;
        return;
    }
    // ViewStartAt and the cursor are pulled back inside the remaining items. For example, with 3
    // items left, ViewStartAt 2 and CursorPos 1, rowsLeft is 1 and the cursor becomes 0.
    if (ViewStartAt >= count)
        ViewStartAt = count - 1;
    const long long rowsLeft = static_cast<long long>(count) - ViewStartAt;
    if (CursorPos >= rowsLeft)
        CursorPos = Saturate(rowsLeft - 1);
}

// The index is clamped to the list. If the item is already in view, only the cursor moves and its
// view-relative position is returned. Otherwise the view scrolls so the item is its first row and
// the absolute index is returned. With ViewStartAt 10 and SizeOfView 5, index 12 returns 2, while
// index 20 scrolls the view to 20 and returns 20.
int CPagedList::SelectIndex(int index)
{
    const int count = Count();
    if (index < 0)
        index = 0;
    if (index >= count)
        index = count - 1;
    if (count == 0) {
        ViewStartAt = 0;
        CursorPos = 0;
        return 0;
    }
    if (ViewStartAt <= index && static_cast<long long>(index) < static_cast<long long>(ViewStartAt) + SizeOfView) {
        CursorPos = Saturate(static_cast<long long>(index) - ViewStartAt);
        return CursorPos;
    }
    ViewStartAt = index;
    CursorPos = 0;
    return index;
}

int CPagedList::IndexOfText(const std::wstring& text) const
{
    for (int i = 0; i < Count(); ++i) {
        if (Texts[i] == text)
            return i;
    }
    return -1;
}

// The comparison covers texts and play settings only. Children and view fields are not compared.
bool CPagedList::IsSameContent(const CPagedList& other) const
{
    return Texts == other.Texts && Cycles == other.Cycles && IsAutoInterval == other.IsAutoInterval &&
           Delay == other.Delay && PlayMode == other.PlayMode;
}

void CPagedList::SelectOrAddPreset(const CPagedList& steps)
{
    for (int i = 0; i < Count(); ++i) {
        if (Children[i].IsSameContent(steps)) {
            SelectIndex(i);
            return;
        }
    }
    // steps may be one of our own children; the append can move them.
    const CPagedList copy(steps);
    // Once the list is full, the last row is renamed "default" and overwritten, so that preset is
    // lost.
    if (Count() >= kMaxItems) {
        // A list may grow no further: it must still fit a profile.
        SelectIndex(Count() - 1);
        Texts.back() = L"default";
    } else {
        // SetRowText appends whenever ViewStartAt plus 200000 lands past the last item.
        SetRowText(200000, L"default");
    }
    // Both branches leave the cursor on the target row, so this index is the appended row or the
    // reused last row.
    const int i = ItemIndex(CursorPos);
    if (i >= 0)
        Children[i].CopyFrom(copy);
}

void CPagedList::SaveXml(CXmlDocument& doc) const
{
    doc.AddElem("List");
    doc.AddAttrib("SizeOfView", SizeOfView);
    doc.AddAttrib("ViewStartAt", ViewStartAt);
    doc.AddAttrib("CursorPos", CursorPos);
    doc.AddAttrib("Cycles", Cycles);
    doc.AddAttrib("IsAutoInterval", IsAutoInterval ? 1 : 0);
    doc.AddAttrib("Delay", Delay);
    doc.AddAttrib("PlayMode", PlayMode);
    doc.IntoElem();
    for (int i = 0; i < Count(); ++i) {
        doc.AddElem("x");
        doc.AddAttrib("ID", i);
        doc.AddAttrib("t1", Texts[i]);
        doc.IntoElem();
        Children[i].SaveXml(doc);
        doc.OutOfElem();
    }
    doc.OutOfElem();
}

std::size_t CPagedList::SavedXmlBytes() const
{
    // The size is computed recursively. The overload below uses child sizes the caller has already
    // computed, which need one entry per item.
    return XmlBytesWith([this](std::size_t i) { return Children[i].SavedXmlBytes(); });
}

std::size_t CPagedList::SavedXmlBytes(const std::vector<std::size_t>& childBytes) const
{
    return XmlBytesWith([&childBytes](std::size_t i) { return childBytes[i]; });
}

template <class ChildBytes>
std::size_t CPagedList::XmlBytesWith(ChildBytes&& childBytes) const
{
    // These are the fixed text of the opening tag with its values left out, minus the terminating
    // null. The lone 1 is IsAutoInterval, always written as the single digit 0 or 1. Any change to
    // what SaveXml writes must be mirrored in these counts.
    constexpr std::size_t kListOpen = sizeof("<List SizeOfView=\"\" ViewStartAt=\"\" CursorPos=\"\" Cycles=\"\" "
                                             "IsAutoInterval=\"\" Delay=\"\" PlayMode=\"\"") - 1;
    constexpr std::size_t kItemOpen = sizeof("<x ID=\"\" t1=\"\">\r\n") - 1;
    constexpr std::size_t kItemClose = sizeof("</x>\r\n") - 1;
    std::size_t bytes = kListOpen + DecimalBytes(SizeOfView) + DecimalBytes(ViewStartAt) + DecimalBytes(CursorPos) +
                        DecimalBytes(Cycles) + 1 + DecimalBytes(Delay) + DecimalBytes(PlayMode);
    if (Texts.empty())
        return bytes + sizeof("/>\r\n") - 1;
    bytes += sizeof(">\r\n") - 1 + sizeof("</List>\r\n") - 1;
    for (std::size_t i = 0; i < Texts.size(); ++i)
        bytes += kItemOpen + DecimalBytes(static_cast<int>(i)) + EscapedXmlAttributeBytes(Texts[i]) + childBytes(i) +
                 kItemClose;
    return bytes;
}

void CPagedList::LoadXml(CXmlDocument& doc)
{
    ItemBudget budget{kDefaultItemBudget};
    LoadXmlAt(doc, 0, budget);
}

void CPagedList::LoadXml(CXmlDocument& doc, long long& itemBudget)
{
    // The caller's running budget goes in, and what remains is written back after the load.
    ItemBudget budget{itemBudget};
    LoadXmlAt(doc, 0, budget);
    itemBudget = budget.itemsLeft;
}

void CPagedList::LoadXml(CXmlDocument& doc, ItemBudget& budget)
{
    LoadXmlAt(doc, 0, budget);
}

void CPagedList::LoadXmlAt(CXmlDocument& doc, int depth, ItemBudget& budget)
{
    // If no List element is found, the list stays cleared but keeps its previous SizeOfView.
    Clear();
    if (!doc.FindElem("List"))
        return;
    SizeOfView = doc.GetAttribInt("SizeOfView");
    ViewStartAt = doc.GetAttribInt("ViewStartAt");
    CursorPos = doc.GetAttribInt("CursorPos");
    Cycles = doc.GetAttribInt("Cycles");
    IsAutoInterval = doc.GetAttribInt("IsAutoInterval") != 0;
    Delay = doc.GetAttribInt("Delay");
    PlayMode = doc.GetAttribInt("PlayMode");
    // At kMaxDepth the attributes are still read, but the items are skipped.
    if (depth >= kMaxDepth)
        return;
    doc.IntoElem();
    // Negative IDs are dropped. IDs above kMaxItemId set listTooLong. Growing the list to id+1
    // charges every gap row to the budget, and if the budget is too small the item is skipped with
    // exceeded set. For example, the first item with ID 4 costs 5 and creates default-constructed
    // rows 0 to 3. A repeated ID overwrites the earlier row at no further cost.
    while (doc.FindElem("x")) {
        const int id = doc.GetAttribInt("ID");
        if (id < 0)
            continue;
        if (id > kMaxItemId) {
            budget.listTooLong = true;
            continue;
        }
        if (id >= Count()) {
            const long long grow = static_cast<long long>(id) + 1 - Count();
            if (grow > budget.itemsLeft) {
                budget.exceeded = true;
                continue;
            }
            budget.itemsLeft -= grow;
            Texts.resize(static_cast<std::size_t>(id) + 1);
            Children.resize(static_cast<std::size_t>(id) + 1);
        }
        Texts[id] = doc.GetAttrib("t1");
        doc.IntoElem();
        // The child is loaded from inside the x element into a fresh list and then moved in. The
        // OutOfElem calls match the IntoElem calls.
        CPagedList child;
        child.LoadXmlAt(doc, depth + 1, budget);
        Children[id] = std::move(child);
        doc.OutOfElem();
    }
    doc.OutOfElem();
}
