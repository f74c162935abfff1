#include "document/StageApply.h"

#include "app/Globals.h"
#include "catalogue/ViewDictionary.h"
#include "library/FloorPlacing.h"
#include "platform/PictureBlob.h"
#include "platform/WindowPlacement.h"
#include "plot/Curtain.h"
#include "plot/Dressing.h"
#include "plot/ItemPictures.h"
#include "plot/LockRules.h"
#include "plot/Plot.h"
#include "plot/StageArea.h"
#include "plot/StageView.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <algorithm>

namespace Doc {

// A stored item completed: its picture (scaled to a stage floor like a newly placed item, unless
// it was scaled when saved), its place and label; the view dictionary keeps its picture.
void completeStoredItem(const Plot &plot, const QString &name, const Picture &pic, std::int32_t x,
                        std::int32_t y, const InstrumentPtr &item) {
    if (!item)
        return;
    const QString key = labelKey(name);
    Picture shown = pic;
    // Read into a stage that shows a floor while new items are scaled to it: the item is
    // scaled like a newly placed one, unless it was scaled when it was saved. Its kind does not
    // count, as it never has on opening: a stored note, stair or riser is reduced like the rest.
    if (plot.hasFloor && G.scale_to_stage && !Plot::current().floorKeepsItemSizes && !item->scaled &&
        !pic.isNull()) {
        item->scaled = true;
        item->oldpic = pic;
        shown = ItemPictures::scaledToStage(pic);
    }
    item->p = shown;
    if (ViewDictionary *views = ViewDictionary::inUse())
        views->set(key, shown);
    item->width = shown.width();
    item->height = shown.height();
    item->left = x;
    item->top = y;
    item->nom = name;
    item->p.setTransparent(1);
}

StageApply::StageApply(const ReadResult &read, ReadSettings settings)
    : w_(StageView::instance()), r_(read), settings_(std::move(settings)) {}

namespace {
// A title as the window shows it: without the spaces the name starts with.
QString withoutLeadingSpace(QString title) {
    while (!title.isEmpty() && title.front().isSpace())
        title.remove(0, 1);
    return title;
}

// `source` (its area `from`) drawn into a new picture of the given size, white see-through.
Picture stretched(const Picture &source, QRect from, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!source.isNull()) {
        QPainter g(&image);
        g.drawImage(QRect(0, 0, width, height), source.image(), from);
    }
    return Picture(image, 1);
}

// The curtain's and the wings' sizes and places as the document stores them, whatever the
// window has room for now (a plot saved on a larger screen keeps its curtain): only values no
// picture may reach are held to what a picture may be.
// The wings beside a dressed floor stop this many pixels short of its foot.
constexpr int kCurtainFoot = 26;

int storedSize(std::int32_t v) {
    return std::clamp<std::int32_t>(v, 1, PictureBlob::maxSide);
}
int storedPlace(std::int32_t v) {
    return std::clamp<std::int32_t>(v, -PictureBlob::maxSide, PictureBlob::maxSide);
}

QRect availableScreen(const QWidget &w) {
    const QScreen *screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 4096, 4096);
}

// A plot written before the labels handed out were kept has only its items' labels to go by.
// Shorter labels first, then in text order, so that a label's numbered forms follow it in
// the order the unique-label pass counts them ("Upright", "Upright.2", …, "Upright.10"),
// whatever order the items stand in.
QStringList labelsOfItems(const std::vector<InstrumentPtr> &items) {
    QStringList labels;
    for (const InstrumentPtr &item : items)
        if (!labels.contains(item->nom, Qt::CaseInsensitive))
            labels << item->nom;
    std::stable_sort(labels.begin(), labels.end(), [](const QString &a, const QString &b) {
        if (a.size() != b.size())
            return a.size() < b.size();
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return labels;
}

} // namespace

QSize StageApply::clampedCanvasSize(int width, int height, QSize screen) {
    const int maxW = std::max(StageView::kDesignWidth, screen.width());
    const int maxH = std::max(StageView::kDesignHeight, screen.height());
    return {std::clamp(width, int(StageView::kDesignWidth), maxW),
            std::clamp(height, int(StageView::kDesignHeight), maxH)};
}

// The canvas at the stored size as far as the screen has room for the whole window (its menu
// bar and frame included), and the window moved back onto the screen where growing took it
// past an edge.
void StageApply::setCanvasSize(int width, int height) {
    QWidget &window = w_.widget();
    const auto *main = qobject_cast<const QMainWindow *>(&window);
    const QRect avail = availableScreen(window);
    const int menu = main && main->menuBar() ? main->menuBar()->sizeHint().height() : 0;
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    const QSize room(avail.width() - frame.width(), avail.height() - frame.height() - menu);
    const QSize size = clampedCanvasSize(width, height, room);
    window.resize(size.width(), size.height() + menu);
    const QPoint corner =
        WindowPlacement::fitFrame(window.geometry(), WindowPlacement::frameMargins(window), avail).frameTopLeft;
    if (corner != window.frameGeometry().topLeft())
        window.move(corner);
}

void StageApply::run() {
    windowAndItems();
    notesAndFlags();
    drawing();
    curtain();
    labelsAndList();
    floor();
    gridAndTitle();
    stageSize();
}

void StageApply::windowAndItems() {
    if (!r_.has.thedata)
        return;
    const PlotModel &p = r_.plot;
    setCanvasSize(p.width, p.height);
    w_.plot.hasCurtain = p.drop;
    w_.plot.hasWings = p.sides;
    Plot::current().listText = p.listText;
    Plot::current().listWritten = p.listText;
    w_.plot.nameOnStage = p.name;
    first_ = Plot::current().items.size();
    // The items read become the plot's.
    for (const InstrumentPtr &item : p.items) {
        const bool wasScaled = item->scaled;
        completeStoredItem(w_.plot, item->nom, item->p, item->left, item->top, item);
        converted_ = converted_ || (item->scaled && !wasScaled);
        Plot::current().items.push_back(item);
    }
    w_.plot.drawing.hasContent = p.bf_is;
    if (r_.has.legs) {
        w_.plot.rightLegs = p.legpic_r;
        w_.plot.rightLegs.setTransparent(1);
        w_.plot.legCount = p.legno;
    }
}

// Risers built in the plot stay on offer in the riser dialog.
void StageApply::notesAndFlags() {
    const PlotModel &p = r_.plot;
    for (std::size_t k = first_; k < Plot::current().items.size(); ++k) {
        const instrument &item = *Plot::current().items[k];
        if (r_.has.rotator && item.riser) {
            w_.plot.riserPictures.push_back(item.p);
            w_.plot.riserNames << item.nom;
        }
    }
    if (r_.has.stairs)
        Plot::current().floorKeepsItemSizes = p.dont_scale;
}

void StageApply::drawing() {
    if (w_.plot.drawing.hasContent && r_.has.thedata1)
        w_.plot.drawing.appendStored(r_.plot.drawing);
}

void StageApply::curtain() {
    if (!w_.plot.hasCurtain)
        return;
    const CurtainGeometry &c = r_.plot.curtain;
    const int canvasH = w_.canvasSize().height();
    if (r_.has.thedata2 && c.hasCurtain) {
        w_.plot.curtain =
            stretched(Curtain::picture(), QRect(0, 0, Curtain::kSourceWidth, Curtain::kBandHeight),
                      storedSize(c.curtainWidth), Curtain::kBandHeight);
        w_.plot.curtainLeftHandleX = storedPlace(c.adjRLeft);
        w_.plot.curtainRightHandleX = storedPlace(c.adjLLeft);
        // The curtain hangs at the depth it was saved at. A plot with a floor places its curtain
        // on the floor's top, whatever depth is stored.
        w_.plot.curtainTop = std::clamp(c.stagey, 0, std::min(canvasH, 300));
        w_.placeCurtainHandles();
        // A curtain its handles had set (its left end moved in, or lowered) stays as set when
        // the window is resized, as it does in the window it was set in.
        if (!r_.has.stagePicture && (c.adjRLeft > 0 || c.stagey > 0))
            w_.keepCurtainAsSet();
        if (!r_.has.stagePicture)
            w_.plot.curtainDepth = std::clamp(c.stagey, 0, canvasH);
    }
    if (r_.has.thedata2 && c.hasWingHeight && w_.plot.rightLegs.isNull() && c.hasWingEdges) {
        Dressing::cutWings(w_.plot, storedSize(c.wingHeight));
        w_.plot.rightWingX = storedPlace(c.drawRwing);
        w_.plot.leftWingX = storedPlace(c.drawLwing);
        // The handles stay where the file put them: the wings' edges are not always the same
        // distance from them (a resize and adjust mode place the left wing otherwise), and a
        // plot must open with its curtain's ends where they were saved.
    }
    // A floor's picture is stored with its dressing drawn on: the curtain, wings and legs are
    // not drawn over it again (their edges would darken with every opening), and the legs keep
    // the strip stored with them. The wings are made as the floor's dressing made them, for the
    // legs and the curtain's adjustment to come.
    const bool dressedFloor = r_.has.stagePicture && r_.plot.that_stage;
    if (w_.plot.hasWings) {
        if (!dressedFloor) {
            w_.redrawSoon(StageView::Soon::Wings);
        } else {
            Dressing::cutWings(w_.plot, r_.plot.floor.height() - kCurtainFoot);
        }
    }
    if (!w_.plot.rightLegs.isNull() && !dressedFloor)
        Dressing::hangLegs(w_.plot, w_, G.band_height, w_.plot.legCount, true);
}

void StageApply::labelsAndList() {
    const PlotModel &p = r_.plot;
    if (r_.has.th_list)
        w_.plot.takenLabels << p.thelist;
    else
        w_.plot.takenLabels << labelsOfItems(p.items);
    if (!r_.has.listheight)
        return;
    Plot::current().listEightLines = p.eight_lines;
    Plot::current().listSubcolumns = p.use_subcolumns;
    Plot::current().listOff = p.list_off;
    const int windowHeight = w_.canvasSize().height();
    if (Plot::current().listOff) {
        G.band_height = 0;
        w_.moveSizeLabelTo(windowHeight - 22);
    } else {
        G.band_height = bandHeightFor(false, Plot::current().listEightLines, Plot::current().listSubcolumns);
        if (!Plot::current().listText.isEmpty() && settings_.writeList)
            settings_.writeList();
        w_.moveSizeLabelTo(windowHeight - (G.band_height + 20));
    }
    if (!r_.has.pages)
        return;
    Plot::current().listPageCount = p.blocks;
    for (std::size_t i = 0; i < p.pages.size(); ++i) {
        const int n = int(i) + 1;
        const GridPage &page = p.pages[i];
        if (Plot::current().listPageLayouts.size() <= int(i))
            Plot::current().listPageLayouts.resize(int(i) + 1);
        Plot::current().listPageLayouts[int(i)] = page.layout;
        if (r_.pagePictureRead[i] && i < w_.plot.listPages.size())
            w_.plot.listPages[i] = page.picture;
        w_.do_right(n);
        if (QStringList *cells = Plot::current().page(n))
            *cells = page.cells; // the page's cells are replaced, never added behind old ones
    }
}

void StageApply::floor() {
    if (!r_.has.thestage)
        return;
    const PlotModel &p = r_.plot;
    w_.plot.hasFloor = p.that_stage;
    if (!p.that_stage)
        return;
    if (!Plot::current().floorKeepsItemSizes)
        G.scale_to_stage = true;
    w_.plot.floorAtTop = p.Topside;
    if (!r_.has.stagePicture)
        return;
    const Picture &floorPic = p.floor;
    // The window grows to show the floor; it is never made smaller.
    const int width = std::max(w_.canvasSize().width(), floorPic.width());
    const int height = std::max(w_.canvasSize().height(), floorPic.height() + G.band_height);
    if (width != w_.canvasSize().width() || height != w_.canvasSize().height())
        setCanvasSize(width, height);
    const int curtainH = Curtain::height();
    if (w_.plot.hasCurtain) {
        w_.plot.floorWithCurtain = floorPic;
        const int cutW = floorPic.width() - 2 * Curtain::kWingWidth;
        const int cutH = floorPic.height() - curtainH;
        // A widened floor too small to hold its margins is used as it is.
        w_.plot.floor = cutW > 0 && cutH > 0
                            ? Picture(floorPic.image().copy(Curtain::kWingWidth, curtainH, cutW, cutH), 0)
                            : floorPic;
    } else {
        w_.plot.floor = floorPic;
    }
    const int canvasW = w_.canvasSize().width();
    const int stageH = std::max(1, w_.canvasSize().height() - G.band_height);
    QImage backdrop(canvasW, stageH, QImage::Format_RGB32);
    backdrop.fill(Qt::white);
    {
        QPainter g(&backdrop);
        const int x = int(double(canvasW) / 2 - double(floorPic.width()) / 2);
        const int y = w_.plot.floorAtTop ? 0 : int(double(stageH) / 2 - double(floorPic.height()) / 2);
        g.drawImage(x, y, floorPic.image());
    }
    w_.plot.backdrop = Picture(backdrop, 0);
    w_.showBackdrop(w_.plot.backdrop);
    // The items stand on the floor where the plot was saved: a window the screen holds smaller,
    // or one grown for the floor, centres the floor elsewhere, and the items go with it.
    const QSize stored(std::max(p.width, std::int32_t(StageView::kDesignWidth)),
                       std::max(p.height, std::int32_t(StageView::kDesignHeight)));
    LockRules::moveWithFloor(w_.plot,
                             w_.plot.floorShownAt(w_.canvasSize(), G.band_height) -
                                 w_.plot.floorShownAt(stored, G.band_height),
                             !settings_.stairsLockedToFloor);
    for (std::size_t k = 0; k < p.items.size() && first_ + k < Plot::current().items.size(); ++k)
        if (Plot::current().items[first_ + k]->stair)
            FloorPlacing::recordStairDistance(Plot::current(), *Plot::current().items[first_ + k],
                                              w_.canvasSize(), G.band_height, settings_.stairsLockedToFloor);
}

void StageApply::gridAndTitle() {
    const PlotModel &p = r_.plot;
    if (r_.has.gridfile) {
        w_.plot.gridStep = double(p.gridStep);
        w_.plot.gridShown = p.grd;
        if (w_.plot.gridShown)
            w_.redrawSoon(StageView::Soon::Grid);
        if (r_.has.printgrid)
            w_.plot.gridPrinted = p.printgrid;
    }
    if (!w_.plot.nameOnStage.isEmpty() && !Plot::current().converted) {
        Plot::current().converted = true;
        w_.writeNameInFirstStyle();
        if (settings_.untitled)
            w_.setPlotTitle(withoutLeadingSpace(w_.plot.nameOnStage));
        converted_ = true;
    }
}

void StageApply::stageSize() {
    if (!r_.has.show)
        return;
    const PlotModel &p = r_.plot;
    Plot::current().sizeLabelShown = p.show_size;
    if (!p.show_size)
        return;
    w_.redrawSoon(StageView::Soon::SizeLabel);
    if (!r_.has.showas)
        return;
    w_.plot.showAs = p.showas;
    if (!w_.plot.showAs || !r_.has.showno)
        return;
    QString width, depth;
    bool metric = G.metric;
    // The size is the plot's whether or not a floor shows it: a later save writes it back.
    w_.plot.shownWidth = p.showno1;
    w_.plot.shownDepth = p.showno2;
    if (w_.plot.hasFloor) {
        // The plot keeps no size of its floor but this: the size it showed for it when saved.
        if (Plot::current().floorSizeWidth.isEmpty() && p.showno1 > 0 && p.showno2 > 0) {
            Plot::current().floorSizeWidth = QString::number(p.showno1);
            Plot::current().floorSizeDepth = QString::number(p.showno2);
            // A plot keeps no unit with its sizes; a floor drawn to scale tells it by its
            // pixels, any other size is read in the units in force.
            Plot::current().floorSizeMetric =
                StageArea::unitOfFloor(w_.plot.floor.width(), w_.plot.floor.height(), p.showno1, p.showno2)
                    .value_or(G.metric);
        }
        width = Plot::current().floorSizeWidth;
        depth = Plot::current().floorSizeDepth;
        metric = Plot::current().floorSizeMetric;
    } else {
        width = QString::number(w_.plot.shownWidth);
        depth = QString::number(w_.plot.shownDepth);
    }
    if (width.isEmpty() || depth.isEmpty())
        return;
    w_.plot.userSizeText = StageArea::labelText(width, depth, metric);
    w_.do_usersize();
}

} // namespace Doc
