// The function catalogue of the key assignment dialog's pages 4 to 7:
// multimedia, mouse, keyboard function (by DeviceType) and power entries.
#pragma once

#include "app/keyassign/rules/KeyMapItemTable.h"

// Catalogue page (4..7) of an entry id, 0 for an id that is no entry.
int CataloguePageOfEntry(int id);

// First and last entry id of a catalogue page (4..7); {0, -1} for another page.
struct EntryRange {
    int first;
    int last;
};
EntryRange CatalogueEntryRange(int page);

// Whether a hovered item with id raises the tooltip.
bool RaisesCatalogueTip(int id);

// Appends the catalogue for deviceType at position start: page 4, page 5,
// page 6, page 7. Returns the next free position; stops at the table's end.
int AddFunctionCatalogue(KeyMapItems& items, int start, int deviceType);
