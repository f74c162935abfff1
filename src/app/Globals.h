#pragma once
// The state that every window shares: the input-list layout and the pending insert (the
// PendingInsert it is made of). The plot itself, its items included, is the Plot's; the
// preferences in force are the preferences store's (PrefsStore::prefs()).
// It lives in this one struct; everything else is reached through its owner.
#include "app/PendingInsert.h"
#include "platform/Picture.h"
#include "plot/Plot.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <vector>

struct Globals : PendingInsert {

    // The column count ("1", "2" or "3") of the grid page shown: it outlives the grid window,
    // which takes it up again when it opens; empty until a page is shown.
    QString gridColumns;
};

extern Globals G;

// Swaps the picture of what is armed (another view of it, or its scaled copy): placing on,
// the palette's Cancel shown with the current pending name, then the picture stored. What
// kind of thing is armed stays as it is.
void do_pick(const Picture &picture);

// Without a load-in palette, its reset still disarms the pending insert: installed as the
// program starts (and by programs that arm inserts without it).
void installPendingInsertHooks();
