#pragma once
// A parsed document put on the stage: the steps of a read, each from its part of the plot read,
// in the order in which later steps rely on earlier ones (items before their flags, the
// curtain flag before the curtain, the list band before the floor, the floor before the
// stage-size label).
#include "document/model/read_streams.h"
#include "plot/StageItem.h"

#include <functional>

struct Plot;
struct ProgramPrefs;
class StageView;

namespace Doc {

// A stored item completed: its picture (scaled to a stage floor like a newly placed item, unless
// it was scaled when saved, whatever its kind), its place and label. `prefs`: the preferences in
// force, which say whether new items are scaled.
void completeStoredItem(const Plot &plot, const ProgramPrefs &prefs, const QString &name, const Picture &pic,
                        std::int32_t x, std::int32_t y, const InstrumentPtr &item);

// What a read takes from the program around it.
struct ReadSettings {
    // Stairs keep their distance from the floor's edge as the floor moves.
    bool stairsLockedToFloor = true;
    // The plot has no file name (an older plot's title then names the window).
    bool untitled = false;
    // Writes the free-text list onto the stage's band.
    std::function<void()> writeList;
    // The floor Stage > Create builds at a size in pixels: a dressed floor of a plot that kept no
    // bare floor beside it is that floor when it shows it wherever the dressing leaves it bare.
    std::function<Picture(QSize)> builtFloor;
    // Whether a label key is one the catalogue's insert commands place an item under (its front
    // view is then the catalogue's).
    std::function<bool(const QString &key)> catalogueItem;
};

class StageApply {
  public:
    // Puts the read on the one stage window (made when none is open).
    StageApply(const ReadResult &read, ReadSettings settings);
    void run();
    // True when the read changed the plot from what the file holds (items scaled to a stage
    // floor, the title of an older plot turned into a note): a save would write something new.
    bool convertedPlot() const { return converted_; }

    // The window's canvas size for a stored size: at least the design size, at most the screen.
    static QSize clampedCanvasSize(int width, int height, QSize screen);

  private:
    void windowAndItems();
    void risersAndItemSizes();
    void drawing();
    void curtain();
    void labelsAndList();
    void floor();
    void gridAndTitle();
    void stageSize();
    void floorSize();

    StageView &view_;
    Plot &plot_; // the plot the window shows, which the read fills
    const ReadResult &read_;
    ReadSettings settings_;
    std::size_t first_ = 0; // index of the document's first item among the plot's items
    bool converted_ = false;
};

} // namespace Doc
