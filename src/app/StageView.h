#pragma once
// What the rest of the program may ask of the stage window: the plot it shows, what the rotate
// and insert dialogs hand it, and the few operations dialogs, palettes, lists, the library and
// the document run on it. They reach the window through this, not through its class, so that
// the window's own header stays with the window's own code; the window registers itself here
// (and is the PlotScreen the dressing's and the layout's steps ask).
#include "app/Document.h"
#include "app/PlotScreen.h"
#include "app/ProgramPrefs.h"
#include "platform/Picture.h"
#include "plot/Plot.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QColor;
class StageItem;
using InstrumentPtr = std::shared_ptr<StageItem>;

class StageView : public PlotScreen {
  public:
    // The one stage window: the open one, or a new one made and opened.
    static StageView &instance();
    // The open window, or nullptr when none is open (never makes one).
    static StageView *existing();
    // Whether the stage is up: a window made, its open event run, and not closed since.
    static bool isOpen();
    // Set once by the window's own code: how to find the open window and how to make one.
    static void setAccess(std::function<StageView *()> existing, std::function<StageView &()> make);
    // At the program's end: the open window goes for good, then the tool windows it left behind.
    // The window's code sets how, once.
    static void setRelease(std::function<void()> release);
    static void release();

    static constexpr int kDesignWidth = Plot::kDesignWidth;
    static constexpr int kDesignHeight = Plot::kDesignHeight;

    // ---- The document this window shows and edits, and its plot ----
    Document &document;
    Plot &plot;
    // The preferences in force for this run, handed in by the window's maker.
    ProgramPrefs &prefs;

    // Rotating an item: the Rotate dialog's item and the preview the stage shows while it turns
    struct Rotation {
        InstrumentPtr item;
        bool open = false; // the Rotate dialog is open
        Picture preview;   // the item turned as the slider stands
        std::int32_t left = 0, top = 0;
        bool previewing = false; // the stage draws the preview over the item
    } rotation;

    // Inserting monitors, risers and imports: what the dialogs hand the placing click
    struct Inserting {
        QString monitorMix;                     // the mix badge a monitor placed next gets
        bool saveImport = false;                // the picture imported next goes into the library
        QString importName;                     // the name the import is saved under
        bool withChoir = false;                 // the riser dialog builds a choir riser
        Picture riser;                          // the riser built last
        std::vector<Picture> riserViews;        // the riser's views as the dialog built them
        Picture importPicture;                  // the picture being imported
        bool handScaledCopyBack = false;        // a scaled copy is handed back rather than armed for placing
        QString floorWidthText, floorDepthText; // the size last typed for Stage > Create
    } inserting;

    // ---- The window ----
    // (The window and its canvas as widgets are the CanvasWindow it is shown in; the canvas's
    // size, its repaints and the rest the plot's own rules ask of it are PlotScreen's.)
    // Repaints of the stage canvas at once and of the drawing layer's canvas over it.
    virtual void repaintStageNow() = 0;
    virtual void repaintDrawing() = 0;
    // Shows the window, in front, with the keys.
    virtual void bringToFront() = 0;
    // The title's text: the plot's name, or "Stage" until it has one.
    virtual void setPlotTitle(const QString &text) = 0;
    // Widens the stage to `width` for the input list without showing the size readout.
    virtual void widenWithoutReadout(int width) = 0;
    // The canvas at a stored size as far as the screen has room for the whole window (its menu
    // bar and frame included), and the window moved back onto the screen where growing took it
    // past an edge.
    virtual void setCanvasSize(int width, int height) = 0;
    // Starts the timer that takes the splash screen down.
    virtual void startSplashTimer() = 0;
    // The stage-size label and drawing layer laid out for the list band's height, the wings
    // drawn for it, and a floor in the middle centred again for it (the band was `bandBefore`
    // high), with what stands on it.
    virtual void layOutForBand(int bandBefore) = 0;
    // The stage-size label: hidden, or put at the window's bottom (no list band under it).
    virtual void hideSizeLabel() = 0;
    virtual void placeSizeLabelAtBottom() = 0;
    // The label's text: the size the user gave, or the stage's own measured.
    virtual void do_usersize() = 0;
    virtual void do_measure() = 0;
    // The label's text for the floor in use (its size as given) or for the stage area: a floor
    // got, built, imported or removed shows its size at once.
    virtual void showStageSize() = 0;

    // ---- Drawing tools ----
    virtual bool isDrawing() const = 0;
    virtual void setPenColour(const QColor &colour) = 0;
    // The drawing tools leave: the stage edits items again.
    virtual void backtostage() = 0;

    // ---- Edits (the plot's EditHistory records them) ----
    // The plot was put back whole (Undo, Redo) over the plot `before`: what the window shows beside
    // it (the backdrop, the drawing layer as painted, the curtain's handles, the size label, the
    // list band's height) is worked out from it again, and a plot laid out for another canvas
    // size follows the size the canvas has now, as it does when the window is resized.
    virtual void followRestoredPlot(const Plot &before) = 0;

    // The selection changed outside the stage's own input (a dialog selected an item): a screen
    // reader's focus follows it as it follows the keys.
    virtual void followSelection() = 0;

    // ---- Dressing, floor, grid and list band ----
    // Every item leaves the plot (File > New's clearing).
    virtual void clearset() = 0;
    // The curtain taken down with its wings and legs, as a floor put in use or taken off comes.
    virtual void undress() = 0;
    // The strip of `count` legs hung with their wing edge, for the list band's height.
    virtual void hangLegs(int count) = 0;

    // ---- What reading a document sets up on the window ----
    // The curtain's handles put where the plot has them; a curtain set by its handles is kept
    // as set when the window is resized.
    virtual void placeCurtainHandles() = 0;
    virtual void keepCurtainAsSet() = 0;
    // The wings, the grid or the stage-size label drawn a moment later, once the window has
    // settled to its size.
    enum class Soon { Wings, Grid, SizeLabel };
    virtual void redrawSoon(Soon what) = 0;
    // The stage-size label moved to `y`, where it stays.
    virtual void moveSizeLabelTo(int y) = 0;
    // The plot's name written on the stage as an older plot showed it (18-point system font,
    // left, black).
    virtual void writeNameInFirstStyle() = 0;

  protected:
    StageView(Document &shown, ProgramPrefs &inForce) : document(shown), plot(shown.plot), prefs(inForce) {}
    ~StageView() override = default;

    // Set by the window's own open event, cleared by its close.
    bool opened_ = false;
};
