#pragma once
// Where floating windows go: every palette, sheet and dialog the program places is kept
// whole inside the available area of the screen it shows on (a place computed beside another
// window, or a dialog centred over a window near the screen's edge, may lie off the screen).
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace WindowPlacement {
// A window whose frame adds `margins` round its `content`, fitted whole inside `area`: its
// content no larger than the area less the frame, and the frame's top-left corner moved just
// enough for the frame to lie inside (a frame larger than the area keeps that corner in it).
struct FrameFit {
    QSize largestContent;
    QPoint frameTopLeft;
};
FrameFit fitFrame(QRect content, QMargins margins, QRect area);
// What the window's frame adds round its content (nothing until the window manager's frame is
// known, which is only after the window is shown).
QMargins frameMargins(const QWidget &window);

// Where a frame asked for at `frame` goes: inside `area` and clear of every rectangle of
// `avoid` (a menu bar, another window and its buttons). Where it stands, fitted into the area,
// when that is clear; else the place nearest to it beside one of them (below, right, left or
// above, a few pixels off) that lies whole in the area and clear of all; else fitted only.
QPoint clearPlace(QRect frame, const QList<QRect> &avoid, QRect area);
// The window's menu bar on the screen (empty when it shows none).
QRect menuBarOnScreen(const QWidget &window);
// What a window floating beside `owner` keeps clear of: the owner's menu bar and the frames of
// its other floating windows that show (their buttons too), `self` left out.
QList<QRect> othersAround(const QWidget &owner, const QWidget &self);

// Moves the window so that its content's top-left corner is at `content`, kept on its screen.
void placeOnScreen(QWidget &window, QPoint content);
// The same, kept clear of the rectangles of `avoid` (on-screen coordinates) as clearPlace does.
void placeClearOf(QWidget &window, QPoint content, const QList<QRect> &avoid);
// Keeps the window where it is, moved just enough to lie whole on its screen.
void keepOnScreen(QWidget &window);
// A sheet attached to `owner`: its top edge just below the owner's menu bar, centred over
// the owner's width, kept whole on the screen.
void attachSheet(QWidget &sheet, const QWidget &owner);
// A tool window made while another owner (or none) was open becomes `owner`'s, shown or
// hidden as it was. Without an owner, or with the same one, nothing changes.
void followOwner(QWidget &tool, QWidget *owner);
} // namespace WindowPlacement
