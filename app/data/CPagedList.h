// A list of texts, each with a child list of the same kind, plus the view a
// window shows it in and the macro play settings. Used for the preset lists
// and for every key's step list.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CXmlDocument;

class CPagedList {
public:
    CPagedList();
    ~CPagedList();
    CPagedList(const CPagedList& other);
    CPagedList& operator=(const CPagedList& other);
    CPagedList(CPagedList&& other) noexcept = default;
    CPagedList& operator=(CPagedList&& other) noexcept = default;

    int SizeOfView = 0;
    int ViewStartAt = 0;
    int CursorPos = 0;
    std::vector<std::wstring> Texts;
    std::vector<CPagedList> Children;
    int Cycles = 1;
    bool IsAutoInterval = false;
    int Delay = 30;
    int PlayMode = 0;

    void Clear();
    CPagedList& CopyFrom(const CPagedList& src);

    int Count() const { return static_cast<int>(Texts.size()); }

    // A row is a position within the view: the item it designates is
    // ViewStartAt + row.
    std::wstring GetRowText(int row) const;
    CPagedList GetRowChild(int row) const;
    void SetRowText(int row, const std::wstring& text);
    void SetRowChild(int row, const CPagedList& child);
    void InsertRow(int row, const std::wstring& text);
    void DeleteRow(int row);
    // Returns the new CursorPos when the item was in view, else the index.
    int SelectIndex(int index);
    int IndexOfText(const std::wstring& text) const;
    bool IsSameContent(const CPagedList& other) const;
    // On a full list (kMaxItems) the last preset makes room instead.
    void SelectOrAddPreset(const CPagedList& steps);

    void SaveXml(CXmlDocument& doc) const;
    // Bytes SaveXml writes for this list, children included.
    std::size_t SavedXmlBytes() const;
    // The same when child i writes childBytes[i], as a reader that has just
    // built the children knows.
    std::size_t SavedXmlBytes(const std::vector<std::size_t>& childBytes) const;
    void LoadXml(CXmlDocument& doc);
    // As LoadXml, drawing every item it creates from itemBudget, which one
    // reader shares among all the lists of a file: item IDs in a file make a
    // list grow, and a few bytes must not claim gigabytes.
    void LoadXml(CXmlDocument& doc, long long& itemBudget);
    // Items left to create, whether an item was skipped for want of them,
    // and whether one was skipped for an ID past kMaxItemId.
    struct ItemBudget {
        long long itemsLeft;
        bool exceeded = false;
        bool listTooLong = false;
    };
    void LoadXml(CXmlDocument& doc, ItemBudget& budget);

    // The most items a list holds: a key definition the keyboard gives holds
    // fewer than 65,536 codes, and the key dialog adds no preset to a full
    // list. Every list the program holds saves to a profile and loads back
    // whole.
    static constexpr int kMaxItems = 65536;
    // Highest item ID read from a file; an item with a larger one would make
    // a list longer than the program holds, and is skipped.
    static constexpr int kMaxItemId = kMaxItems - 1;
    // Bytes SaveXml writes at the least for one item (an empty text, a child
    // of single-digit values): a file may create no more items than its size
    // allows when saved.
    static constexpr std::size_t kMinSavedItemBytes = 131;
    // Nesting read from a file; deeper lists stay empty. Stored lists nest
    // two levels (preset, steps).
    static constexpr int kMaxDepth = 8;
    // Items one LoadXml without a budget may create.
    static constexpr long long kDefaultItemBudget = 1LL << 20;

private:
    void Append(const std::wstring& text);
    CPagedList NewChild() const;
    // Item index of row, or -1 when it designates no item.
    int ItemIndex(int row) const;
    void LoadXmlAt(CXmlDocument& doc, int depth, ItemBudget& budget);
    template <class ChildBytes>
    std::size_t XmlBytesWith(ChildBytes&& childBytes) const;
};
