// An item's state as the in-place commands change it (turn, mirror, resize, Default Size,
// Front and Back, Lock and Unlock, Scale to Stage), taken before and after a command so that
// Undo and Redo can put back exactly the fields the command changed.
#include "plot/EditHistory.h"

#include "catalogue/ViewDictionary.h"
#include "plot/ItemLabels.h"

#include <cstring>

namespace {

bool same(const Picture &a, const Picture &b) {
    // The Transparent flag is a drawing rule (an item is always drawn with its white
    // see-through); the pixels are what the plot keeps.
    return a.image().cacheKey() == b.image().cacheKey() || a.image() == b.image();
}
template <typename T> bool same(const T &a, const T &b) {
    return a == b;
}
// A number is kept by its bits, as Save writes it: -0 is not 0.
bool same(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every field of ItemState with the item's field of the same name.
template <typename Visit> void eachField(Visit &&v) {
    v(&ItemState::left, &StageItem::left);
    v(&ItemState::top, &StageItem::top);
    v(&ItemState::width, &StageItem::width);
    v(&ItemState::height, &StageItem::height);
    v(&ItemState::p, &StageItem::p);
    v(&ItemState::oldpic, &StageItem::oldpic);
    v(&ItemState::rotated, &StageItem::rotated);
    v(&ItemState::reversed, &StageItem::reversed);
    v(&ItemState::resized, &StageItem::resized);
    v(&ItemState::cut, &StageItem::cut);
    v(&ItemState::scaled, &StageItem::scaled);
    v(&ItemState::r_angle, &StageItem::r_angle);
    v(&ItemState::LockRight, &StageItem::LockRight);
    v(&ItemState::LockBottom, &StageItem::LockBottom);
    v(&ItemState::lockH, &StageItem::lockH);
    v(&ItemState::LockV, &StageItem::LockV);
    v(&ItemState::LockR, &StageItem::LockR);
    v(&ItemState::LockB, &StageItem::LockB);
    v(&ItemState::centered, &StageItem::centered);
    v(&ItemState::middle, &StageItem::middle);
    v(&ItemState::notesize, &StageItem::notesize);
    v(&ItemState::lined, &StageItem::lined);
    v(&ItemState::notebold, &StageItem::notebold);
    v(&ItemState::notecolor, &StageItem::notecolor);
    v(&ItemState::message, &StageItem::message);
    v(&ItemState::fontname, &StageItem::fontname);
}

// The fields only kept to tell whether the plot is as saved, with the item's field of the same name.
template <typename Visit> void eachKept(Visit &&v) {
    v(&ItemState::label, &StageItem::label);
    v(&ItemState::ineligible, &StageItem::ineligible);
    v(&ItemState::note, &StageItem::note);
    v(&ItemState::stair, &StageItem::stair);
    v(&ItemState::imported, &StageItem::imported);
    v(&ItemState::riser, &StageItem::riser);
}

// The bytes a save writes in place of the item's picture, or none.
QByteArray undecodedOf(const StageItem &item) {
    return item.keepsUndecodedPicture() ? item.undecodedPicture : QByteArray();
}

bool sameBytes(const QByteArray &a, const QByteArray &b) {
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

} // namespace

ItemState ItemState::of(const StageItem &item, int order) {
    ItemState s;
    s.order = order;
    eachField([&](auto field, auto own) { s.*field = item.*own; });
    eachKept([&](auto field, auto own) { s.*field = item.*own; });
    s.undecoded = undecodedOf(item);
    return s;
}

bool ItemState::matches(const StageItem &item, int order_) const {
    bool all = order == order_;
    eachField([&](auto field, auto own) { all = all && same(this->*field, item.*own); });
    eachKept([&](auto field, auto own) { all = all && same(this->*field, item.*own); });
    return all && sameBytes(undecoded, undecodedOf(item));
}

bool ItemState::savesAs(const ItemState &o) const {
    if (left != o.left || top != o.top || label != o.label || note != o.note || stair != o.stair ||
        scaled != o.scaled || rotated != o.rotated || r_angle != o.r_angle || imported != o.imported ||
        resized != o.resized || riser != o.riser || reversed != o.reversed || LockRight != o.LockRight ||
        LockR != o.LockR || LockBottom != o.LockBottom || LockB != o.LockB || lockH != o.lockH ||
        !same(centered, o.centered) || LockV != o.LockV || !same(middle, o.middle))
        return false;
    // Saved as whether the item may be resized, which its label alone may already bar.
    if (ineligible != o.ineligible && !ineligibleName(label))
        return false;
    if (!undecoded.isEmpty() || !o.undecoded.isEmpty()) {
        if (!sameBytes(undecoded, o.undecoded))
            return false;
    } else if (!same(p, o.p)) {
        return false;
    }
    if (note && (notesize != o.notesize || notebold != o.notebold || notecolor.red() != o.notecolor.red() ||
                 notecolor.green() != o.notecolor.green() || notecolor.blue() != o.notecolor.blue() ||
                 message != o.message || fontname != o.fontname || lined != o.lined))
        return false;
    return true;
}

bool ItemState::sameAs(const ItemState &other) const {
    bool all = order == other.order;
    eachField([&](auto field, auto) { all = all && same(this->*field, other.*field); });
    return all;
}

void ItemState::patch(StageItem &item, const ItemState &target, const ItemState &other) {
    eachField([&](auto field, auto own) {
        if (!same(target.*field, other.*field))
            item.*own = target.*field;
    });
    // Scale to Stage keeps the item's picture as the view under its label, so the view follows
    // the picture back and forth.
    if (target.scaled != other.scaled)
        if (ViewDictionary *views = ViewDictionary::inUse())
            views->set(item.label, item.p);
}
