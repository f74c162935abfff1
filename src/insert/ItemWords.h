#pragma once
// What a placed item is called when it is said rather than seen: its menu path in words, its
// view, a riser's sizes, its turn. The stage's screen reader and the dialogs that change an item
// say it the same way.
#include <QString>

class StageItem;

namespace ItemWords {
// What an item is, without its place: "Guitar amp, Fender".
QString whatItIs(const StageItem &item);
// An item's label in words: its menu path under its top menu (an amp says it is one: "Guitar
// amp, Fender"), then its view where it is not the front one ("FenderAmpRA" is "Guitar amp,
// Fender, right angled view"); a riser its sizes; the label itself, underscores as spaces, when
// no menu item places it.
QString readableLabel(const QString &nom);
// A turn of `angle` degrees clockwise in words ("turned 45 degrees counterclockwise"); empty
// for none.
QString turnWords(int angle);
} // namespace ItemWords
