// The paged-list form inside a profile: every list written as
// CPagedList::SaveXml writes it and read as CPagedList::LoadXml reads it, in
// one pass over the text without a document tree.
#pragma once

#include "app/data/CPagedList.h"
#include "app/data/ProfileFileText.h"
#include "platform/xml/XmlPullReader.h"

#include <cstddef>
#include <string>
#include <vector>

void WriteList(ProfileText& out, const CPagedList& list);

// The items of a list are gathered in room kept for each nesting level and
// moved into the list once it is read, so a list's sequences are allocated
// once, at their size, and reading a file does not churn the heap.
class ProfileListReader {
public:
    // Every list read draws the items it creates from budget, which also
    // notes an item past the longest list the program holds.
    ProfileListReader(XmlPullReader& reader, CPagedList::ItemBudget& budget) : reader_(reader), budget_(budget) {}

    // The list of the element the reader has entered (a section, a
    // ComboKey, an item): its first List child replaces the list as
    // CPagedList::LoadXml replaces it, and the rest of the element is
    // skipped. Returns the bytes the list saves to.
    std::size_t ReadIn(CPagedList& list, int depth = 0);

private:
    struct Items {
        std::vector<std::wstring> texts;
        std::vector<CPagedList> children;
        std::vector<std::size_t> childBytes;
    };

    std::size_t ReadItems(CPagedList& list, int depth);

    XmlPullReader& reader_;
    CPagedList::ItemBudget& budget_;
    Items items_[CPagedList::kMaxDepth];
};
