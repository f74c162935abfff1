#pragma once
// The Edit menu's changes of the plot's items, each a function of the plot (and of its
// selection: the items' `selected` flags) that changes the plot and nothing else. The stage's
// edit commands (stage/EditCommands.cpp) record them on the plot's EditHistory for Undo, and the
// window shows what they changed. The item list is the drawing order (index 0 at the bottom) and
// the order the document keeps.
#include "plot/Plot.h"
#include "plot/StageItem.h"

#include <QSize>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace ItemEdits {

// The selected items, from the bottom of the drawing order up.
std::vector<InstrumentPtr> selectedItems(const Plot &plot);

// Every item in sight is selected (a text block taken into the text palette for editing is out
// of sight and out of reach); none is, nor shows its resize grip.
void selectAll(Plot &plot);
void deselectAll(Plot &plot);

// The first selected item from the bottom goes to the top, or to the bottom, of the drawing
// order; false when it stood there already or nothing is selected.
bool bringToFront(Plot &plot);
bool sendToBack(Plot &plot);

// Takes every selected item out of the plot, the topmost first, and returns each with the
// place it stood at when it was taken.
std::vector<std::pair<InstrumentPtr, int>> removeSelected(Plot &plot);

// Align lines up two to eight items on their outermost edge.
enum class Edge { Top, Bottom, Left, Right };
constexpr std::size_t kFewestToAlign = 2, kMostToAlign = 8;
// `items` put on the outermost `edge` among them; the bottom or right lock distance of each
// follows its new place on a stage of `stage`'s size.
void align(const std::vector<InstrumentPtr> &items, Edge edge, QSize stage);

// Lock rules that move an item with the stage's size. Locking stores the item's present
// distance from the right or bottom edge of a stage of `stage`'s size, or its proportion of the
// width or height; unlocking keeps the stored value. Nothing moves here.
enum class Lock { Right, Bottom, Horizontal, Vertical };
void lock(StageItem &item, Lock rule, QSize stage);
void unlock(StageItem &item, Lock rule);

// The item's picture mirrored; `reversed` records whether it is, so reversing a mirrored item
// clears it again.
void reverse(StageItem &item);

// Scale to Stage: selected items reduced to stage scale by `reduce` (their full-size picture
// kept; a null reduction leaves the item as it is) or given back their full size; either way
// they are deselected. Notes and risers are never scaled. Do moves a reduced item right and down
// by a quarter of its new size and Undo moves it back by a fifth of its full size
// (0.25 x 0.8 = 0.2), so the two moves cancel. `viewFollows` is told of each item whose picture
// changed: its picture is the view under its whole label.
using Reducer = std::function<Picture(const Picture &)>;
using ViewFollows = std::function<void(const StageItem &)>;
void scaleToStage(Plot &plot, const Reducer &reduce, const ViewFollows &viewFollows);
void scaleBack(Plot &plot, const ViewFollows &viewFollows);

// Default Size: where an item's picture comes from at its source's size.
struct PictureSources {
    // The user's last import of a label key, and the catalogue view under it.
    std::function<std::optional<Picture>(const QString &key)> imported, view;
    // New items are reduced for a small stage: a turned catalogue item is rebuilt reduced.
    bool reducedForStage = false;
};
// The items Default Size rebuilds: selected or showing the resize grip, and not a numbered
// monitor.
std::vector<InstrumentPtr> defaultSizeItems(const Plot &plot);
// Each of those gets its picture back at the size of its source (the catalogue view, the user's
// import, or the riser picture kept when the riser was made), mirrored and turned again as it
// was and trimmed of the white margin turning leaves; its top-left corner stays where it is. It
// is shown again with its frame.
void defaultSize(Plot &plot, const PictureSources &sources);

// The resize grip's drag: `item` becomes `size`, its picture made anew from its source (the
// user's import or the catalogue view, turned again for a turned item), never stretched from
// what it shows, so repeated resizes lose nothing; a mirrored item, a text note, a group and a
// riser are scaled from their own picture (a group or riser keeps its picture's size). It keeps its frame
// and grip so that it can be resized again at once.
void resizeTo(StageItem &item, QSize size, const PictureSources &sources);

} // namespace ItemEdits
