#pragma once
// The plot the stage window shows, apart from the window: the floor and its backdrop, the
// curtain with its handles' places, wings and legs, the grid, the stage-size label's own size,
// the input list's page pictures, the drawing layer's shapes, the labels handed out and the
// stage size the plot is laid out for. The window draws it and its commands edit it; a history
// step keeps a copy of it from before and after.
#include "platform/Picture.h"
#include "plot/Drawing.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class StageItem;
using InstrumentPtr = std::shared_ptr<StageItem>;

// The height of the input-list band at the stage's bottom for a list style: none without a
// list, else 125 for eight lines, 130 for sub-columns, 153 for ten lines (a style that says
// more than one takes the first of these).
std::int32_t bandHeightFor(bool listOff, bool eightLines, bool useSubcolumns);

struct Plot {
    // The one plot open: what the stage window shows and edits. A new stage window starts it
    // afresh; a document read puts its content in.
    static Plot &current();
    // Empties the plot for a new one. What carries over from the plot before: the items (a
    // window that closes takes its own away), the input list's style, whether the size label
    // shows and whether items keep their sizes on an imported floor.
    void startAfresh();

    // ---- The placed items, in painting order: index 0 first (lowest) ----
    std::vector<InstrumentPtr> items;

    // ---- The input list's style: none, the free-text list in four or eight lines, or the grid
    // list of sub-columns. A new plot takes the style of the plot before it ----
    bool listOff = false;
    bool listEightLines = false;
    bool listSubcolumns = false;
    // The band's height for the style: everything laid out above the band or drawn into it
    // takes it from here.
    std::int32_t bandHeight() const { return bandHeightFor(listOff, listEightLines, listSubcolumns); }
    // The free-text list is the one in use: the band shows it, and only it widens the stage.
    bool freeTextListInUse() const { return !listOff && !listSubcolumns; }

    // ---- The stage-size label is shown; items are not scaled to an imported floor. Both start
    // from the preferences, and a new plot takes them from the plot before it ----
    bool sizeLabelShown = false;
    bool floorKeepsItemSizes = false;

    // A new plot's stage is 720 x 576 pixels.
    static constexpr int kDesignWidth = 720;
    static constexpr int kDesignHeight = 576;
    // The curtain's handles are this many pixels square: the right end's handle stands this far
    // in from the curtain's right edge.
    static constexpr int kCurtainHandle = 25;

    // ---- Floor ----
    Picture backdrop;          // the canvas backdrop: the floor composed at floorTop over the stage's width
    Picture builtFloor;        // the floor Stage > Create built last, before it is placed
    bool hasFloor = false;     // a stage floor is in use
    Picture floor;             // the floor in use, as got, built or imported
    Picture floorWithCurtain;  // the floor with the curtain, wings and legs composed on it
    bool floorAtTop = false;   // the floor is aligned to the stage's top rather than its bottom
    std::int32_t floorTop = 0; // top of the stage floor
    // The floor as the stage paints it: with the curtain composed on it while the curtain is down.
    const Picture &floorShown() const { return hasCurtain ? floorWithCurtain : floor; }
    // Where the stage paints the floor as shown, on a canvas of `canvas` with an input-list band
    // `bandHeight` high: centred across, and at the top or centred in the height above the band.
    QPoint floorShownAt(QSize canvas, int bandHeight) const;
    // The smallest stage that shows the floor in use whole, with its curtain, wings and legs,
    // above an input-list band `bandHeight` high: never below the design size.
    QSize leastCanvas(int bandHeight) const;

    // ---- Curtain, wings and legs ----
    bool hasCurtain = false;
    bool hasWings = false;
    Picture curtain; // the backdrop curtain, with its legs composed on it
    Picture leftWing, rightWing;
    std::int32_t leftWingX = 0;  // where the left wing is drawn
    std::int32_t rightWingX = 0; // where the right wing is drawn
    Picture rightLegs;           // the right leg strip (the left one is its mirror); null: no legs
    std::int32_t legCount = 0;
    std::int32_t curtainDepth = 0; // how far the curtain hangs below the stage's top

    // ---- The curtain's handles: where the user sets its ends and the depth it hangs at ----
    // The left x of the handles at its left and right ends and of the depth handle between them,
    // and the depth handle's top: where the curtain, wings and legs hang from.
    std::int32_t curtainLeftHandleX = 0;
    std::int32_t curtainRightHandleX = kDesignWidth - kCurtainHandle;
    std::int32_t depthHandleX = 348;
    std::int32_t curtainTop = 0;
    // The right end's handle keeps its distance from the stage's right edge when the stage
    // changes width (a curtain across the whole stage).
    bool curtainRightFollowsEdge = true;

    // ---- The stage's size the plot is laid out for: the canvas's, which Save keeps as the
    // window's size ----
    QSize canvasSize{kDesignWidth, kDesignHeight};

    // ---- Grid ----
    bool gridShown = false;
    double gridStep = 0;
    bool gridPrinted = false; // print and export draw the grid too
    // Where the grid shows on a canvas of `canvas`, with the curtain's artwork `curtainHeight`
    // high: over the floor as shown (inside the wings and below the curtain while the curtain is
    // down over it), else over the stage above the band. Empty where it shows none: the grid
    // hidden, a step below one pixel, no floor picture or no room to draw in.
    QRect gridArea(QSize canvas, int curtainHeight) const;

    // ---- Stage-size label ----
    bool showAs = false;  // the label shows the size the user gave rather than the stage's own
    QString userSizeText; // that size as the label shows it
    // That size in whole units, as the plot stores it
    std::int32_t shownWidth = 0, shownDepth = 0;

    // ---- The grid input list: its pages' pictures, layouts and cells, and the pages in use ----
    std::vector<Picture> listPages = std::vector<Picture>(11);
    QStringList listPageLayouts = QStringList(11, QString());
    std::array<QStringList, 10> listPageCells;
    std::int32_t listPageCount = 0;
    // The cells of grid list page n (1..10), or nullptr.
    QStringList *page(int n) { return n >= 1 && n <= 10 ? &listPageCells[std::size_t(n - 1)] : nullptr; }
    const QStringList *page(int n) const { return const_cast<Plot *>(this)->page(n); }

    // ---- The floor's size as the user gave it, and in which unit (metres, else feet): a floor
    // keeps the size it was made with when the units in force change ----
    QString floorSizeWidth, floorSizeDepth;
    bool floorSizeMetric = false;

    // ---- The plot was read from an older version's document ----
    bool converted = false;

    // ---- The free-drawing layer ----
    Drawing drawing;

    // ---- Risers built in this plot, and their names ----
    std::vector<Picture> riserPictures;
    QStringList riserNames;

    // ---- The free-text input list ----
    QString listText;             // as typed: what Save writes, kept as each key goes in
    QString listWritten;          // as last written onto the stage's band: what the band shows
    Picture listBand;             // the band's picture of the list as last written (none: the band is white)
    bool listBandHasText = false; // the list last written by the user (not by a read) had text

    // ---- Labels ----
    QStringList takenLabels; // every item label handed out so far: new labels are made unique against it
    QString nameOnStage;     // the plot's name as the stage shows it
    QString name;            // the plot's name as last saved or read (a new plot's is empty)
};
