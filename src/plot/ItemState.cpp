// An item's state as the in-place commands change it (turn, mirror, resize, Default Size,
// Front and Back, Lock and Unlock, Scale to Stage), taken before and after a command so that
// Undo and Redo can put back exactly the fields the command changed.
#include "plot/EditHistory.h"

#include "catalogue/ViewDictionary.h"

namespace {

bool same(const Picture &a, const Picture &b) {
    // The Transparent flag is a drawing rule (an item is always drawn with its white
    // see-through); the pixels are what the plot keeps.
    return a.image().cacheKey() == b.image().cacheKey() || a.image() == b.image();
}
template <typename T> bool same(const T &a, const T &b) {
    return a == b;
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

} // namespace

ItemState ItemState::of(const StageItem &item, int order) {
    ItemState s;
    s.order = order;
    eachField([&](auto field, auto own) { s.*field = item.*own; });
    return s;
}

bool ItemState::matches(const StageItem &item, int order_) const {
    bool all = order == order_;
    eachField([&](auto field, auto own) { all = all && same(this->*field, item.*own); });
    return all;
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
