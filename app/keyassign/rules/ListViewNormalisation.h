// Lists loaded from a profile carry whatever view and play settings the file
// held. Before the dialog shows or scrolls one, its view must fit its items.
#pragma once

class CPagedList;

// SizeOfView = view (at least 1); ViewStartAt inside the items (0 when
// empty); CursorPos inside the view and the items; PlayMode 0..2 (else 0);
// Cycles 1..255; Delay 0..60000. childView, when positive, is applied the
// same way to every child list (a preset's steps).
void NormaliseListView(CPagedList& list, int view, int childView = 0);
