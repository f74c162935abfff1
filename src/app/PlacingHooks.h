#pragma once
// What the placing click needs of the load-in palette and the text palette beyond
// LoadInHooks (leaveOn, reset), and the palettes' following of what is armed. Each palette's
// part is installed once at start-up by its own folder (the insert commands, the palettes);
// without them an item is placed as a plain catalogue item.
#include "platform/Hook.h"
#include "platform/Picture.h"

#include <QColor>
#include <QString>

namespace PlacingHooks {

// The text palette's text area, as the placing click of a text block reads it.
struct TextNote {
    QString text;
    bool bold = false;
    double size = 12;
    QColor color = Qt::black;
    QString font;
    int alignment = 1;
};

// The load-in palette's part.
struct LoadIn {
    Hook<QString()> annex; // the palette's view suffix ("" for the front)
    Hook<void()> armed;    // something else is armed (or nothing): the palette follows
};
void install(LoadIn hooks);

// The text palette's part.
struct Text {
    Hook<void()> textFollows;  // something else is armed (or nothing): Cancel Text follows
    Hook<TextNote()> textNote; // the palette's text and style
    Hook<bool()> checkStyle;   // "SaveStyle" ticked
    Hook<bool()> checkText;    // "SaveText" ticked
    Hook<void()> resetAll;     // the palette's reset_all
    Hook<void()> textPlaced;   // empties the palette's text and hides its cancel button
};
void install(Text hooks);
const Text &text();

QString annex();
// Something else is armed (or nothing): the palettes follow, then the stage's accessibility
// says so.
void armedChanged();
// The stage's accessibility, which follows what is armed after the palettes; set once when it
// is installed, apart from the palettes' hooks.
void setAccessibleFollower(Hook<void()> follow);

} // namespace PlacingHooks
