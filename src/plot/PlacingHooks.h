#pragma once
// What the placing click needs of the load-in palette and the text palette beyond
// LoadInHooks (leaveOn, reset), and of the view dictionary; and the load-in palette's
// following of what is armed. The palettes and the application register these when they
// are created; without them an item is placed as a plain catalogue item.
#include "platform/Picture.h"

#include <QColor>
#include <QString>
#include <functional>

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
    std::function<QString()> annex;     // the load-in palette's view suffix ("" for the front)
    std::function<void()> armed;        // something else is armed (or nothing): the palette follows
    std::function<void()> textFollows;  // the same, for the text palette's Cancel Text
    std::function<TextNote()> textNote; // the text palette's text and style
    std::function<bool()> checkStyle;   // "SaveStyle" ticked
    std::function<bool()> checkText;    // "SaveText" ticked
    std::function<void()> resetAll;     // the text palette's reset_all
    std::function<void()> textPlaced;   // empties the palette's text and hides its cancel button
    std::function<void(const QString &label, const Picture &picture)> storeView; // a placed group's picture into the view dictionary
};
void install(Hooks hooks);
const Hooks &hooks();

QString annex();
// Something else is armed (or nothing): the palettes follow, then the stage's accessibility
// says so.
void armedChanged();
// The stage's accessibility, which follows what is armed after the palettes; set once when it
// is installed, apart from the palettes' hooks.
void setAccessibleFollower(std::function<void()> follow);

} // namespace PlacingHooks
