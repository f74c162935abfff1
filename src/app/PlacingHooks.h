#pragma once
// What the placing click needs of the load-in palette and the text palette beyond
// LoadInHooks (leaveOn, reset), and of the view dictionary; and the load-in palette's
// following of what is armed. The palettes and the application register these when they
// are created; without them an item is placed as a plain catalogue item.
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

struct Hooks {
    Hook<QString()> annex;     // the load-in palette's view suffix ("" for the front)
    Hook<void()> armed;        // something else is armed (or nothing): the palette follows
    Hook<void()> textFollows;  // the same, for the text palette's Cancel Text
    Hook<TextNote()> textNote; // the text palette's text and style
    Hook<bool()> checkStyle;   // "SaveStyle" ticked
    Hook<bool()> checkText;    // "SaveText" ticked
    Hook<void()> resetAll;     // the text palette's reset_all
    Hook<void()> textPlaced;   // empties the palette's text and hides its cancel button
    Hook<void(const QString &label, const Picture &picture)>
        storeView; // a placed group's picture into the view dictionary
};
void install(Hooks hooks);
const Hooks &hooks();

QString annex();
// Something else is armed (or nothing): the palettes follow, then the stage's accessibility
// says so.
void armedChanged();
// The stage's accessibility, which follows what is armed after the palettes; set once when it
// is installed, apart from the palettes' hooks.
void setAccessibleFollower(Hook<void()> follow);

} // namespace PlacingHooks
