/*
 * Replaces or empties the whole pending insert, then notifies its followers.
 */
#include "app/PendingInsert.h"

#include "app/PlacingHooks.h"

void PendingInsert::arm(Armed kind, const Picture &picture, const QString &name) {
    armed = kind;
    pick_pic = picture;
    pick_name = name;
    placing = true;
    // Called last, so followers find all four fields already updated.
    PlacingHooks::armedChanged();
}

void PendingInsert::clear() {
    armed = Armed::Nothing;
    pick_pic = Picture();
    pick_name.clear();
    placing = false;
    PlacingHooks::armedChanged();
}
