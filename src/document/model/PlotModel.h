#pragma once
// The plot as a document holds it, apart from any window: what the writers turn into
// stream bytes and what the reader parses the streams into before the stage is touched.
// Its items are the plot's own: a save writes the plot's items as they are, and the items read
// become the opened plot's. Coordinates are canvas pixels.
#include "platform/Picture.h"
#include "plot/Drawing.h"
#include "plot/instrument.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace Doc {

// The version this build writes into `theversion`.
inline const char *const kVersion = "2.9.8.2";

constexpr int kMaxGridPages = 10;
constexpr int kCellsPerPage = 24;

// The backdrop curtain and the wings (`thedata2`).
struct CurtainGeometry {
    bool hasCurtain = false;   // a curtain picture exists: the first four fields are there
    std::int32_t curtainWidth = 0;
    std::int32_t adjRLeft = 0;
    std::int32_t adjLLeft = 0;
    std::int32_t stagey = 0;
    bool hasWingHeight = false;
    std::int32_t wingHeight = 0;
    bool hasWingEdges = false;
    std::int32_t drawRwing = 0;
    std::int32_t drawLwing = 0;
};

struct GridPage {
    QString layout;
    Picture picture;                       // null: no page picture
    QStringList cells = QStringList(kCellsPerPage);
};

struct PlotModel {
    // theversion
    QString version = QString::fromLatin1(kVersion);
    bool converted = false;
    // thedata
    std::int32_t width = 720;
    std::int32_t height = 576;
    bool drop = false;
    bool sides = false;
    QString listText;
    QString name;
    // thedata, belated, is_note, rotator, thelock: the items, each with what the streams store
    // of it (place, label, picture, note, kind flags, locks)
    std::vector<InstrumentPtr> items;
    bool bf_is = false;
    Picture legpic_r; // null: no legs
    std::int32_t legno = 0;
    // is_note trailer
    bool dont_scale = false;
    // thedata1 (written while bf_is)
    Drawing drawing;
    // thedata2 (written while drop)
    CurtainGeometry curtain;
    // gridfile
    std::int32_t gridStep = 0;
    bool grd = false;
    bool printgrid = false;
    // show
    bool show_size = false;
    bool showas = false;
    std::int32_t showno1 = 0;
    std::int32_t showno2 = 0;
    // th_list
    QStringList thelist;
    // thestage
    bool that_stage = false;
    bool Topside = false;
    Picture floor; // thestage_w with the curtain down, else thestage
    // listheight
    bool eight_lines = false;
    bool use_subcolumns = false;
    bool list_off = false;
    std::int32_t blocks = 0;     // pages in use, at most kMaxGridPages
    std::vector<GridPage> pages; // pages 1 .. blocks
};

// The page recount of a save: the last of pages 1..10 with a stored layout, or `blocks`
// unchanged when none has one; never more than ten pages.
std::int32_t recountPages(const QStringList &settings, std::int32_t blocks);

} // namespace Doc
