/*
 * Changes a plot's items in place: their order in the list, their position, lock values, picture
 * and size. The scaling and Default Size commands first gather their items into a separate list,
 * so they can change the selection flags while they work through it. Full-size pictures come from
 * sources the caller supplies. Scale to Stage and its reversal share `scaled` and `oldpic`: the
 * first stores the full picture and sets the flag, the second reads both to go back.
 */
#include "plot/ItemEdits.h"

#include "platform/ImageKit.h"
#include "plot/ItemLabels.h"
#include "plot/ItemPictures.h"

#include <algorithm>

using ItemPictures::copyOf;
using ItemPictures::reversed;
using ItemPictures::rotatedAndTrimmed;

namespace ItemEdits {

namespace {

// The first selected item from the bottom of the drawing order, or end().
std::vector<InstrumentPtr>::iterator firstSelected(Plot &plot) {
    return std::find_if(plot.items.begin(), plot.items.end(),
                        [](const InstrumentPtr &i) { return i && i->selected; });
}

// Reduced to 0.8 of its size and sharpened, as new items are reduced for a small stage.
Picture reducedForStage(const Picture &src) {
    // A 200 by 100 picture becomes 160 by 80; the lower bound keeps a tiny picture from losing a
    // whole dimension.
    const int w = std::max(1, toInt32(src.width() * 0.8));
    const int h = std::max(1, toInt32(src.height() * 0.8));
    ImageKit kit(src);
    kit.scale(w, h);
    kit.sharpen(0.0, 1.0);
    return kit.CopyPicture();
}

// A turned picture is turned the other way when its source is mirrored.
double turnOf(const StageItem &item) {
    return item.reversed ? -item.r_angle : item.r_angle;
}

// The item's picture at its source's size, or nullopt when it has none to go back to.
std::optional<Picture> sourcePicture(const Plot &plot, const StageItem &item, const PictureSources &sources) {
    // Imports and catalogue views are looked up by this key, while risers are matched below by
    // their whole label.
    const QString key = labelKey(item.label);
    if (item.imported) {
        // An unset source function counts the same as one that finds nothing.
        std::optional<Picture> source = sources.imported ? sources.imported(key) : std::nullopt;
        if (!source || source->isNull())
            return std::nullopt;
        if (item.reversed)
            source = reversed(*source);
        // The source is already mirrored here, so the angle is negated: mirroring a picture turned
        // by 30 degrees gives the same result as mirroring it first and turning it by -30.
        return item.rotated ? rotatedAndTrimmed(*source, turnOf(item)) : *source;
    }
    if (item.riser) {
        std::optional<Picture> source;
        // Names and pictures are parallel lists; stopping at the shorter one keeps the index valid
        // in both.
        const qsizetype last =
            std::min<qsizetype>(plot.riserNames.size(), qsizetype(plot.riserPictures.size()));
        // The loop does not stop at a match, so of several risers with the same name the last one
        // supplies the picture.
        for (qsizetype r = 0; r < last; ++r)
            if (plot.riserNames.at(r).compare(item.label, Qt::CaseInsensitive) == 0)
                source = plot.riserPictures[std::size_t(r)];
        if (!source || source->isNull())
            return std::nullopt;
        if (item.rotated)
            return rotatedAndTrimmed(*source, turnOf(item));
        return item.reversed ? reversed(*source) : copyOf(*source);
    }
    std::optional<Picture> source = sources.view ? sources.view(key) : std::nullopt;
    if (!source)
        return std::nullopt;
    if (item.rotated) {
        Picture src = item.reversed ? reversed(*source) : *source;
        // The reduction comes before the turn, so the trimming works on the picture at its reduced
        // size.
        if (sources.reducedForStage)
            src = reducedForStage(src);
        return rotatedAndTrimmed(src, item.r_angle);
    }
    return item.reversed ? reversed(*source) : *source;
}

} // namespace

std::vector<InstrumentPtr> selectedItems(const Plot &plot) {
    std::vector<InstrumentPtr> out;
    for (const InstrumentPtr &it : plot.items)
        if (it && it->selected)
            out.push_back(it);
    return out;
}

// Items out of sight are passed over, not deselected: one that was already selected stays so.
void selectAll(Plot &plot) {
    for (const InstrumentPtr &it : plot.items)
        if (it && it->seen)
            it->selected = true;
}

void deselectAll(Plot &plot) {
    for (const InstrumentPtr &it : plot.items)
        if (it)
            it->selected = it->toresize = false;
}

bool bringToFront(Plot &plot) {
    auto it = firstSelected(plot);
    // The test for end() has to come first, since stepping past end() is not allowed.
    if (it == plot.items.end() || it + 1 == plot.items.end())
        return false;
    // Moves the one item up and closes the gap, keeping the others in order: with B selected, A B
    // C D becomes A C D B.
    std::rotate(it, it + 1, plot.items.end());
    return true;
}

bool sendToBack(Plot &plot) {
    auto it = firstSelected(plot);
    if (it == plot.items.end() || it == plot.items.begin())
        return false;
    // The same rotation the other way: with C selected, A B C D becomes C A B D.
    std::rotate(plot.items.begin(), it, it + 1);
    return true;
}

std::vector<std::pair<InstrumentPtr, int>> removeSelected(Plot &plot) {
    std::vector<std::pair<InstrumentPtr, int>> removed;
    auto &items = plot.items;
    // Walking down from the top means an erase shifts only places already visited. With B and D
    // selected in A B C D, the result is D at 3, then B at 1; putting them back in the opposite
    // order, B first, restores the list.
    for (std::size_t n = items.size(); n-- > 0;) {
        // A copy of the pointer, not a reference: the erase below destroys the slot it came from.
        const InstrumentPtr item = items[n];
        if (!item || !item->selected)
            continue;
        items.erase(items.begin() + std::ptrdiff_t(n));
        removed.emplace_back(item, int(n));
    }
    return removed;
}

// Works in two passes, because the reference edge must be known from all items before one of them
// moves. The pointers are used unchecked, so the list must hold no null items.
void align(const std::vector<InstrumentPtr> &items, Edge edge, QSize stage) {
    const auto edgeOf = [edge](const StageItem &it) -> std::int32_t {
        switch (edge) {
        case Edge::Top:
            return it.top;
        case Edge::Bottom:
            return it.top + it.height;
        case Edge::Left:
            return it.left;
        case Edge::Right:
            return it.left + it.width;
        }
        return 0;
    };
    if (items.empty())
        return;
    // Coordinates grow to the right and downwards, so the outermost top or left edge is the
    // smallest value and the outermost bottom or right edge the largest.
    const bool lowest = edge == Edge::Top || edge == Edge::Left;
    std::int32_t ref = edgeOf(*items.front());
    for (const InstrumentPtr &it : items)
        ref = lowest ? std::min(ref, edgeOf(*it)) : std::max(ref, edgeOf(*it));

    for (const InstrumentPtr &it : items) {
        switch (edge) {
        case Edge::Top:
            it->top = ref;
            break;
        case Edge::Bottom:
            it->top = ref - it->height;
            break;
        case Edge::Left:
            it->left = ref;
            break;
        case Edge::Right:
            // Items at 10 and 40 with widths 50 and 30 have right edges 60 and 70; the reference
            // is 70, and they end up at 20 and 40.
            it->left = ref - it->width;
            break;
        }
        if (edge == Edge::Top || edge == Edge::Bottom) {
            // Only the distance along the axis that moved is renewed; the other one is still true.
            if (it->LockB > 0)
                it->LockB = stage.height() - it->top;
        } else if (it->LockR > 0) {
            it->LockR = stage.width() - it->left;
        }
    }
}

void lock(StageItem &it, Lock rule, QSize stage) {
    const int W = stage.width(), H = stage.height();
    switch (rule) {
    case Lock::Right:
        it.LockRight = true;
        // Measured from the item's left side, not its right: at 600 on a stage 800 wide this
        // stores 200, and LockRules::applyTo then puts it at 800 on a stage 1000 wide.
        it.LockR = W - it.left;
        break;
    case Lock::Bottom:
        it.LockBottom = true;
        it.LockB = H - it.top;
        break;
    case Lock::Horizontal:
        it.lockH = true;
        // A share of the stage's width: 200 on a stage 800 wide gives 0.25. A stage without width
        // stores 0 instead of dividing by zero.
        it.centered = W > 0 ? double(it.left) / double(W) : 0.0;
        break;
    case Lock::Vertical:
        it.LockV = true;
        it.middle = H > 0 ? double(it.top) / double(H) : 0.0;
        break;
    }
}

void unlock(StageItem &it, Lock rule) {
    switch (rule) {
    case Lock::Right:
        it.LockRight = false;
        break;
    case Lock::Bottom:
        it.LockBottom = false;
        break;
    case Lock::Horizontal:
        it.lockH = false;
        break;
    case Lock::Vertical:
        it.LockV = false;
        break;
    }
}

void reverse(StageItem &item) {
    item.p = reversed(item.p);
    item.reversed = !item.reversed;
}

void scaleToStage(Plot &plot, const Reducer &reduce, const ViewFollows &viewFollows) {
    for (const InstrumentPtr &item : selectedItems(plot)) {
        // Done before the tests below, so items that cannot be scaled are deselected too.
        item->selected = item->toresize = false;
        if (item->note || item->riser || item->scaled)
            continue;
        // Without a reducer the null picture leaves the item at full size.
        const Picture reduced = reduce ? reduce(item->p) : Picture();
        if (reduced.isNull())
            continue;
        // The full picture has to be kept before `p` is replaced; scaleBack restores it from here.
        item->oldpic = item->p;
        item->p = reduced;
        item->width = reduced.width();
        item->height = reduced.height();
        if (viewFollows)
            viewFollows(*item);
        // Uses the width just set. A picture 200 wide at 50 is reduced to 160 and moves to 50 + 40
        // = 90; scaleBack takes it to 90 - 0.2 x 200 = 50.
        item->left = toInt32(item->left + 0.25 * item->width);
        item->top = toInt32(item->top + 0.25 * item->height);
        item->scaled = true;
    }
}

void scaleBack(Plot &plot, const ViewFollows &viewFollows) {
    for (const InstrumentPtr &item : selectedItems(plot)) {
        item->selected = item->toresize = false;
        if (item->note || item->riser || !item->scaled)
            continue;
        if (!item->oldpic.isNull()) {
            item->p = item->oldpic;
            item->width = item->p.width();
            item->height = item->p.height();
            if (viewFollows)
                viewFollows(*item);
            // The width is the full one again by now, which is what the factor 0.2 relies on.
            item->left = toInt32(item->left - 0.2 * item->width);
            item->top = toInt32(item->top - 0.2 * item->height);
        } else {
            // Placed reduced, with no full-size picture kept: enlarged from its top-left.
            const int w = std::max(1, toInt32(item->p.width() * 1.25));
            // 1.25 is the inverse of 0.8, so a height of 80 becomes 100.
            const int h = std::max(1, toInt32(item->p.height() * 1.25));
            ImageKit big(item->p);
            big.scale(w, h);
            item->p = big.CopyPicture();
            item->width = w;
            item->height = h;
            if (viewFollows)
                viewFollows(*item);
        }
        item->scaled = false;
    }
}

std::vector<InstrumentPtr> defaultSizeItems(const Plot &plot) {
    std::vector<InstrumentPtr> out;
    for (const InstrumentPtr &item : plot.items)
        if (item && !resizeBarred(*item) && (item->selected || item->toresize))
            out.push_back(item);
    return out;
}

void defaultSize(Plot &plot, const PictureSources &sources) {
    for (const InstrumentPtr &item : defaultSizeItems(plot)) {
        if (std::optional<Picture> source = sourcePicture(plot, *item, sources))
            item->p = *source;
        // Runs even when no source was found: the item then keeps its picture and takes that
        // picture's own size, which undoes a stretched frame.
        item->width = item->p.width();
        item->height = item->p.height();
        // Shown again with its frame, and with its grip when it had one.
        item->selected = true;
        item->resized = false;
    }
}

void resizeTo(StageItem &item, QSize size, const PictureSources &sources) {
    const QString base = labelKey(item.label);
    // Set before the source is chosen, so that the group branch below can put its picture's own
    // size in their place.
    item.width = size.width();
    item.height = size.height();

    std::optional<Picture> source;
    // A note's picture is its own text: the view under its label's first word is the picture of
    // whichever note of the same first twelve letters an opened plot held last, or none at all.
    if (item.reversed || item.note) {
        source = item.p;
    } else if (item.imported) {
        source = sources.imported(base);
        // The plain angle is enough, because mirrored items have already taken the first branch.
        if (source && item.rotated)
            source = ItemPictures::rotatedAndTrimmed(*source, item.r_angle);
    } else if (item.rotated && !item.isagroup) {
        source = sources.view(base);
        if (source)
            source = ItemPictures::rotatedAndTrimmed(*source, item.r_angle);
    } else if (item.isagroup || item.sideToSideTruss) {
        source = item.p;
        item.width = item.p.width();
        item.height = item.p.height();
    } else {
        source = sources.view(base);
    }
    if (!source || source->isNull())
        return;
    // A zero extent would make a picture that can never be seen or grabbed again.
    if (item.width < 1 || item.height < 1)
        return;

    ImageKit scaled(*source);
    scaled.scale(item.width, item.height);
    item.p = scaled.CopyPicture();
    // The caller's repaint draws the frame and grip.
    item.selected = true;
    // Both flags are set together: `toresize` keeps the grip for the next drag, and `resized`
    // records that the size is no longer the source's until defaultSize clears it.
    item.toresize = true;
    item.resized = true;
}

} // namespace ItemEdits
