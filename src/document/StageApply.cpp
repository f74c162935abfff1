#include "document/StageApply.h"

#include "app/StageView.h"
#include "catalogue/ViewDictionary.h"
#include "platform/PictureBlob.h"
#include "plot/Curtain.h"
#include "plot/Dressing.h"
#include "plot/ItemLabels.h"
#include "plot/ItemPictures.h"
#include "plot/LockRules.h"
#include "plot/Pen.h"
#include "plot/Plot.h"
#include "plot/StageArea.h"

#include <QPainter>
#include <algorithm>

namespace Doc {

// A stored item completed: its picture (scaled to a stage floor like a newly placed item, unless
// it was scaled when saved), its place and label.
void completeStoredItem(const Plot &plot, const ProgramPrefs &prefs, const QString &name, const Picture &pic,
                        std::int32_t x, std::int32_t y, const InstrumentPtr &item) {
    if (!item)
        return;
    const QString key = labelKey(name);
    Picture shown = pic;
    // Read into a stage that shows a floor while new items are scaled to it: the item is
    // scaled like a newly placed one, unless it was scaled when it was saved. Its kind does not
    // count, as it never has on opening: a stored note, stair or riser is reduced like the rest.
    if (plot.hasFloor && prefs.scaleToStage && !plot.floorKeepsItemSizes && !item->scaled && !pic.isNull()) {
        item->scaled = true;
        item->oldpic = pic;
        shown = ItemPictures::scaledToStage(pic);
    }
    item->p = shown;
    item->width = shown.width();
    item->height = shown.height();
    item->left = x;
    item->top = y;
    item->label = name;
    item->p.setTransparent(1);
}

StageApply::StageApply(const ReadResult &read, ReadSettings settings)
    : view_(StageView::instance()), plot_(view_.plot), read_(read), settings_(std::move(settings)) {}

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
int storedSize(std::int32_t v) {
    return std::clamp<std::int32_t>(v, 1, PictureBlob::maxSide);
}
int storedPlace(std::int32_t v) {
    return std::clamp<std::int32_t>(v, -PictureBlob::maxSide, PictureBlob::maxSide);
}

// A plot written before the labels handed out were kept has only its items' labels to go by.
// Shorter labels first, then in text order, so that a label's numbered forms follow it in
// the order the unique-label pass counts them ("Upright", "Upright.2", …, "Upright.10"),
// whatever order the items stand in.
QStringList labelsOfItems(const std::vector<InstrumentPtr> &items) {
    QStringList labels;
    for (const InstrumentPtr &item : items)
        if (!labels.contains(item->label, Qt::CaseInsensitive))
            labels << item->label;
    std::stable_sort(labels.begin(), labels.end(), [](const QString &a, const QString &b) {
        if (a.size() != b.size())
            return a.size() < b.size();
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return labels;
}

// Whether `cut`, a floor cut out of its dressing, is `built` wherever the dressing leaves the
// floor bare: everywhere but the two bands at its sides that the legs strips reach into.
bool isUnderDressing(const Picture &cut, const Picture &built) {
    const int band = Dressing::kLegsWidth - Curtain::kWingWidth;
    if (built.isNull() || cut.width() != built.width() || cut.height() != built.height() ||
        cut.width() <= 2 * band)
        return false;
    const QImage a = cut.image().convertToFormat(QImage::Format_RGB32);
    const QImage b = built.image().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y) {
        const auto *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        if (!std::equal(rowA + band, rowA + a.width() - band, rowB + band))
            return false;
    }
    return true;
}

} // namespace

QSize StageApply::clampedCanvasSize(int width, int height, QSize screen) {
    const int maxW = std::max(StageView::kDesignWidth, screen.width());
    const int maxH = std::max(StageView::kDesignHeight, screen.height());
    return {std::clamp(width, int(StageView::kDesignWidth), maxW),
            std::clamp(height, int(StageView::kDesignHeight), maxH)};
}

void StageApply::run() {
    windowAndItems();
    risersAndItemSizes();
    drawing();
    curtain();
    labelsAndList();
    floor();
    gridAndTitle();
    stageSize();
    floorSize();
}

void StageApply::windowAndItems() {
    if (!read_.has.thedata)
        return;
    const Plot &p = read_.plot;
    view_.setCanvasSize(p.canvasSize.width(), p.canvasSize.height());
    plot_.hasCurtain = p.hasCurtain;
    plot_.hasWings = p.hasWings;
    plot_.listText = p.listText;
    plot_.listWritten = p.listText;
    plot_.nameOnStage = p.nameOnStage;
    first_ = plot_.items.size();
    // The items read become the plot's.
    for (const InstrumentPtr &item : p.items) {
        const bool wasScaled = item->scaled;
        // A save marks an item barred from resizing by its label (a note's) as barred: the item
        // itself is barred only where its label does not bar it, as it was on the stage, so that
        // a copy made of it after opening is the copy made of it before.
        if (read_.has.rotator && ineligibleName(item->label))
            item->ineligible = false;
        completeStoredItem(plot_, view_.prefs, item->label, item->p, item->left, item->top, item);
        // The view dictionary keeps the item's picture under its key, the source of a resize or
        // Default Size, unless the key is a catalogue item's: its view stays the catalogue's
        // picture, so that those start from the picture they started from before the save, not
        // from the picture as resized.
        const QString key = labelKey(item->label);
        if (ViewDictionary *views = ViewDictionary::inUse();
            views && !(settings_.catalogueItem && settings_.catalogueItem(key)))
            views->set(key, item->p);
        converted_ = converted_ || (item->scaled && !wasScaled);
        plot_.items.push_back(item);
    }
    plot_.drawing.hasContent = p.drawing.hasContent;
    if (read_.has.legs) {
        plot_.rightLegs = p.rightLegs;
        plot_.rightLegs.setTransparent(1);
        plot_.legCount = p.legCount;
    }
}

// Risers built in the plot stay on offer in the riser dialog; whether items keep their sizes on
// a floor is the plot's.
void StageApply::risersAndItemSizes() {
    const Plot &p = read_.plot;
    for (std::size_t k = first_; k < plot_.items.size(); ++k) {
        const StageItem &item = *plot_.items[k];
        if (read_.has.rotator && item.riser) {
            plot_.riserPictures.push_back(item.p);
            plot_.riserNames << item.label;
        }
    }
    if (read_.has.stairs)
        plot_.floorKeepsItemSizes = p.floorKeepsItemSizes;
}

void StageApply::drawing() {
    if (plot_.drawing.hasContent && read_.has.thedata1)
        plot_.drawing.appendStored(read_.plot.drawing);
}

void StageApply::curtain() {
    if (!plot_.hasCurtain)
        return;
    const Plot &p = read_.plot;
    const int canvasH = view_.canvasSize().height();
    if (read_.has.thedata2 && read_.has.curtainPlace) {
        plot_.curtain =
            stretched(Curtain::picture(), QRect(0, 0, Curtain::kSourceWidth, Curtain::kBandHeight),
                      storedSize(read_.curtainWidth), Curtain::kBandHeight);
        plot_.curtainLeftHandleX = storedPlace(p.curtainLeftHandleX);
        plot_.curtainRightHandleX = storedPlace(p.curtainRightHandleX);
        // The curtain hangs at the depth it was saved at. A plot with a floor places its curtain
        // on the floor's top, whatever depth is stored.
        plot_.curtainTop = std::clamp(p.curtainTop, 0, std::min(canvasH, 300));
        view_.placeCurtainHandles();
        // A curtain its handles had set (its left end moved in, or lowered) stays as set when
        // the window is resized, as it does in the window it was set in.
        if (!read_.has.stagePicture && (p.curtainLeftHandleX > 0 || p.curtainTop > 0))
            view_.keepCurtainAsSet();
        if (!read_.has.stagePicture)
            plot_.curtainDepth = std::clamp(p.curtainTop, 0, canvasH);
        // The curtain and its legs hang from its left end, as on the stage it was saved from;
        // stored wings' edges below put them where they were drawn.
        plot_.rightWingX = plot_.curtainLeftHandleX;
    }
    if (read_.has.thedata2 && read_.has.wingHeight && plot_.rightLegs.isNull() && read_.has.wingEdges) {
        Dressing::cutWings(plot_, storedSize(read_.wingHeight));
        plot_.rightWingX = storedPlace(p.rightWingX);
        plot_.leftWingX = storedPlace(p.leftWingX);
        // The handles stay where the file put them: the wings' edges are not always the same
        // distance from them (a resize and adjust mode place the left wing otherwise), and a
        // plot must open with its curtain's ends where they were saved.
    }
    // A floor's picture is stored with its dressing drawn on: the curtain, wings and legs are
    // not drawn over it again (their edges would darken with every opening), and the legs keep
    // the strip stored with them. The wings are made as the floor's dressing made them, for the
    // legs and the curtain's adjustment to come.
    const bool dressedFloor = read_.has.stagePicture && p.hasFloor;
    if (plot_.hasWings) {
        if (!dressedFloor) {
            view_.redrawSoon(StageView::Soon::Wings);
        } else {
            Dressing::cutWings(plot_, p.floorShown().height() - Dressing::kWingFoot);
        }
    }
    if (!plot_.rightLegs.isNull() && !dressedFloor)
        view_.hangLegs(plot_.legCount);
}

void StageApply::labelsAndList() {
    const Plot &p = read_.plot;
    if (read_.has.th_list)
        plot_.takenLabels << p.takenLabels;
    else
        plot_.takenLabels << labelsOfItems(p.items);
    if (!read_.has.listheight)
        return;
    plot_.listEightLines = p.listEightLines;
    plot_.listSubcolumns = p.listSubcolumns;
    plot_.listOff = p.listOff;
    const int windowHeight = view_.canvasSize().height();
    if (plot_.listOff) {
        view_.moveSizeLabelTo(windowHeight - 22);
    } else {
        // Only the free-text style shows the typed list on the band; in the grid style the text
        // stays the plot's and goes onto the band when that style is chosen again.
        if (plot_.freeTextListInUse() && !plot_.listText.isEmpty() && settings_.writeList)
            settings_.writeList();
        view_.moveSizeLabelTo(windowHeight - (plot_.bandHeight() + 20));
    }
    if (!read_.has.pages)
        return;
    plot_.listPageCount = p.listPageCount;
    for (std::size_t i = 0; i < read_.pagePictureRead.size(); ++i) {
        const int n = int(i) + 1;
        if (plot_.listPageLayouts.size() <= int(i))
            plot_.listPageLayouts.resize(int(i) + 1);
        plot_.listPageLayouts[int(i)] = p.listPageLayouts.value(int(i));
        if (read_.pagePictureRead[i] && i < plot_.listPages.size() && i < p.listPages.size())
            plot_.listPages[i] = p.listPages[i];
        QStringList *cells = plot_.page(n);
        if (const QStringList *read = p.page(n); cells && read)
            *cells = *read; // the page's cells are replaced, never added behind old ones
    }
    // The band shows the pages read at the next paint.
    view_.repaintStage();
}

void StageApply::floor() {
    if (!read_.has.thestage)
        return;
    const Plot &p = read_.plot;
    plot_.hasFloor = p.hasFloor;
    if (!p.hasFloor)
        return;
    if (!plot_.floorKeepsItemSizes)
        view_.prefs.scaleToStage = true;
    plot_.floorAtTop = p.floorAtTop;
    if (!read_.has.stagePicture)
        return;
    const Picture &floorPic = p.floorShown();
    // The window grows to show the floor; it is never made smaller.
    const int width = std::max(view_.canvasSize().width(), floorPic.width());
    const int height = std::max(view_.canvasSize().height(), floorPic.height() + plot_.bandHeight());
    if (width != view_.canvasSize().width() || height != view_.canvasSize().height())
        view_.setCanvasSize(width, height);
    const int curtainH = Curtain::height();
    if (plot_.hasCurtain && read_.has.bareFloor) {
        // The floor as it was before its dressing was drawn on: a dressing laid anew covers
        // nothing of the old one.
        plot_.floorWithCurtain = floorPic;
        plot_.floor = p.floor;
    } else if (plot_.hasCurtain) {
        // A plot saved before the floor was kept apart: the floor is cut out of the dressed one.
        plot_.floorWithCurtain = floorPic;
        const int cutW = floorPic.width() - 2 * Curtain::kWingWidth;
        const int cutH = floorPic.height() - curtainH;
        // A widened floor too small to hold its margins is used as it is.
        plot_.floor = cutW > 0 && cutH > 0
                          ? Picture(floorPic.image().copy(Curtain::kWingWidth, curtainH, cutW, cutH), 0)
                          : floorPic;
        // A floor Stage > Create built is the same floor built again at its size: the legs
        // strips drawn into its sides are no part of it.
        if (cutW > 0 && cutH > 0 && settings_.builtFloor) {
            if (Picture built = settings_.builtFloor(QSize(cutW, cutH)); isUnderDressing(plot_.floor, built))
                plot_.floor = built;
        }
    } else {
        plot_.floor = floorPic;
    }
    const int canvasW = view_.canvasSize().width();
    const int stageH = std::max(1, view_.canvasSize().height() - plot_.bandHeight());
    const int x = int(double(canvasW) / 2 - double(floorPic.width()) / 2);
    const int y = plot_.floorAtTop ? 0 : int(double(stageH) / 2 - double(floorPic.height()) / 2);
    plot_.backdrop = Pen::backdropOf(QSize(canvasW, stageH), floorPic, x, y);
    view_.showBackdrop(plot_.backdrop);
    // The items stand on the floor where the plot was saved: a window the screen holds smaller,
    // or one grown for the floor, centres the floor elsewhere, and the items go with it.
    const QSize stored(std::max(p.canvasSize.width(), int(StageView::kDesignWidth)),
                       std::max(p.canvasSize.height(), int(StageView::kDesignHeight)));
    LockRules::moveWithFloor(plot_,
                             plot_.floorShownAt(view_.canvasSize(), plot_.bandHeight()) -
                                 plot_.floorShownAt(stored, plot_.bandHeight()),
                             !settings_.stairsLockedToFloor);
    for (std::size_t k = 0; k < p.items.size() && first_ + k < plot_.items.size(); ++k)
        if (plot_.items[first_ + k]->stair)
            LockRules::recordStairDistance(plot_, *plot_.items[first_ + k], view_.canvasSize(),
                                           plot_.bandHeight(), settings_.stairsLockedToFloor);
}

void StageApply::gridAndTitle() {
    const Plot &p = read_.plot;
    if (read_.has.gridfile) {
        plot_.gridStep = p.gridStep;
        plot_.gridShown = p.gridShown;
        if (plot_.gridShown)
            view_.redrawSoon(StageView::Soon::Grid);
        if (read_.has.printgrid)
            plot_.gridPrinted = p.gridPrinted;
    }
    if (!plot_.nameOnStage.isEmpty() && !plot_.converted) {
        plot_.converted = true;
        view_.writeNameInFirstStyle();
        if (settings_.untitled)
            view_.setPlotTitle(withoutLeadingSpace(plot_.nameOnStage));
        converted_ = true;
    }
}

void StageApply::stageSize() {
    if (!read_.has.show)
        return;
    const Plot &p = read_.plot;
    plot_.sizeLabelShown = p.sizeLabelShown;
    if (!p.sizeLabelShown)
        return;
    view_.redrawSoon(StageView::Soon::SizeLabel);
    if (!read_.has.showas)
        return;
    plot_.showAs = p.showAs;
    if (!plot_.showAs || !read_.has.showno)
        return;
    QString width, depth;
    bool metric = view_.prefs.metric;
    // The size is the plot's whether or not a floor shows it: a later save writes it back.
    plot_.shownWidth = p.shownWidth;
    plot_.shownDepth = p.shownDepth;
    if (plot_.hasFloor) {
        // The plot keeps no size of its floor but this: the size it showed for it when saved.
        if (plot_.floorSizeWidth.isEmpty() && p.shownWidth > 0 && p.shownDepth > 0) {
            plot_.floorSizeWidth = QString::number(p.shownWidth);
            plot_.floorSizeDepth = QString::number(p.shownDepth);
            // A plot keeps no unit with its sizes; a floor drawn to scale tells it by its
            // pixels, any other size is read in the units in force.
            plot_.floorSizeMetric =
                StageArea::unitOfFloor(plot_.floor.width(), plot_.floor.height(), p.shownWidth, p.shownDepth)
                    .value_or(view_.prefs.metric);
        }
        width = plot_.floorSizeWidth;
        depth = plot_.floorSizeDepth;
        metric = plot_.floorSizeMetric;
    } else {
        width = QString::number(plot_.shownWidth);
        depth = QString::number(plot_.shownDepth);
    }
    if (width.isEmpty() || depth.isEmpty())
        return;
    plot_.userSizeText = StageArea::labelText(width, depth, metric);
    view_.do_usersize();
}

// A floor whose size the plot does not keep (it keeps one only while "Show as" is ticked) has the
// size its picture measures at the plot's scale, at which every floor is made, in the units in
// force: whole units with the fraction dropped, as an import gives a plan's depth and as a floor
// made at whole units measures. The label then shows the size it showed when the plot was saved.
void StageApply::floorSize() {
    if (!plot_.hasFloor || plot_.floor.isNull() || !plot_.floorSizeWidth.isEmpty())
        return;
    plot_.floorSizeWidth = QString::number(StageArea::wholeUnits(plot_.floor.width(), view_.prefs.metric));
    plot_.floorSizeDepth = QString::number(StageArea::wholeUnits(plot_.floor.height(), view_.prefs.metric));
    plot_.floorSizeMetric = view_.prefs.metric;
}

} // namespace Doc
