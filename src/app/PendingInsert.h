#pragma once
// The pending insert: what the next click on the stage places.
#include "platform/Picture.h"

#include <QString>

// What the pending picture is; it decides what kind of item the placing click makes.
enum class Armed { Nothing, Item, Monitor, Riser, Text, Import, Group };

// The pending insert: the picture that the next click on the stage places, its item label,
// the placing flag and what kind of thing is armed. One thing is armed at a time: arm()
// replaces the whole of it, so nothing of an earlier riser, text block, monitor, import or
// group carries over to the next item, and clear() leaves nothing armed.
struct PendingInsert {
    Picture pick_pic;
    QString pick_name;
    bool placing = false;
    Armed armed = Armed::Nothing;

    // Arms `picture` under `name` as a `kind`, placing on; the load-in palette follows.
    void arm(Armed kind, const Picture &picture, const QString &name);
    // Nothing armed: placing off, no picture, no name.
    void clear();

    bool placing_note() const { return armed == Armed::Text; }
    bool isriser() const { return armed == Armed::Riser; }
    bool mon() const { return armed == Armed::Monitor; }
    bool is_import() const { return armed == Armed::Import; }
    bool custom() const { return armed == Armed::Group; }
};
