#pragma once
// What a screen reader meets on the stage: the canvas is a container whose children are the
// placed items, each named by what it is and where it stands, in the stage's units, with its
// selected state. The item the selection last moved to holds the reader's focus, so that
// placing, walking with "]" and "[", adding with Shift and deleting are spoken; what is armed
// for placing is part of the stage's name while it waits for its click.
#include "insert/ItemWords.h"
#include "plot/StageItem.h"

#include <QRect>
#include <QString>
#include <QStringList>

class CanvasControl;
struct Plot;

namespace StageAccessible {

// Makes `canvas` (the stage window's stageCanvas) the reader's view of the plot: installs the
// interface factory once, and gives the reader's focus back to the current item whenever the
// canvas takes the keys.
void attach(CanvasControl *canvas);

// The selection, or the place of the item in focus, may have changed: the newly selected item
// takes the reader's focus (the stage itself when nothing is selected any more), and a moved
// item in focus says its new place.
void selectionChanged(CanvasControl *canvas);

// The item in the reader's focus is told again, though nothing about it changed (a walk that
// stays on the one item selected): a reader says nothing for a focus on the object it reads.
void sayCurrentAgain(CanvasControl *canvas);

// What the stage shows, item by item (what, where, to the pixel), for undone() to compare with.
QStringList shownNow();

// An Undo (or a Redo) changed the stage from `before` (shownNow() taken before it): tells what it
// took back, put back or moved.
void undone(const QStringList &before, bool redo);

// While one lives, items leaving the stage are not told as deleted (an Undo tells it itself).
struct Quiet {
    Quiet();
    ~Quiet();
    Quiet(const Quiet &) = delete;
    Quiet &operator=(const Quiet &) = delete;
};

// While one lives, a placing click is under way: the end of placing it brings is no cancel.
struct Placing {
    Placing();
    ~Placing();
    Placing(const Placing &) = delete;
    Placing &operator=(const Placing &) = delete;
};

// What an item is, without its place, its label in words and its turn in words.
using ItemWords::readableLabel;
using ItemWords::turnWords;
using ItemWords::whatItIs;

// Something else is armed for placing (or nothing): the stage's name says so, once.
void armedChanged();

// Where places are measured from: the floor in use as the stage shows it on a canvas of that
// size, else the whole stage above the input-list band.
QRect floorRect(const Plot &plot, QSize canvas, int bandHeight);

// "Electric Bass, 6 ft from the left, 4 ft from the front": what the item is and where its
// middle stands from the left edge and the front of `floor`; a middle beyond the floor says
// which edge it is past ("..., 24 ft from the front, past the back edge").
QString itemName(const StageItem &item, const QRect &floor, bool metric);

// An item's size on the stage and its turn: "4 ft wide, 2 ft deep, turned 90 degrees clockwise".
QString sizeWords(const StageItem &item, bool metric);

// The size of the stage places are measured on: "32 ft wide, 20 ft deep".
QString stageSizeWords(const QRect &floor, bool metric);

} // namespace StageAccessible
