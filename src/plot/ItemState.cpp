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
    v(&ItemState::left, &instrument::left);
    v(&ItemState::top, &instrument::top);
    v(&ItemState::width, &instrument::width);
    v(&ItemState::height, &instrument::height);
    v(&ItemState::p, &instrument::p);
    v(&ItemState::oldpic, &instrument::oldpic);
    v(&ItemState::rotated, &instrument::rotated);
    v(&ItemState::reversed, &instrument::reversed);
    v(&ItemState::resized, &instrument::resized);
    v(&ItemState::cut, &instrument::cut);
    v(&ItemState::scaled, &instrument::scaled);
    v(&ItemState::r_angle, &instrument::r_angle);
    v(&ItemState::LockRight, &instrument::LockRight);
    v(&ItemState::LockBottom, &instrument::LockBottom);
    v(&ItemState::lockH, &instrument::lockH);
    v(&ItemState::LockV, &instrument::LockV);
    v(&ItemState::LockR, &instrument::LockR);
    v(&ItemState::LockB, &instrument::LockB);
    v(&ItemState::centered, &instrument::centered);
    v(&ItemState::middle, &instrument::middle);
    v(&ItemState::notesize, &instrument::notesize);
    v(&ItemState::lined, &instrument::lined);
    v(&ItemState::notebold, &instrument::notebold);
    v(&ItemState::notecolor, &instrument::notecolor);
    v(&ItemState::message, &instrument::message);
    v(&ItemState::fontname, &instrument::fontname);
}

} // namespace

ItemState ItemState::of(const instrument &item, int order) {
    ItemState s;
    s.order = order;
    eachField([&](auto field, auto own) { s.*field = item.*own; });
    return s;
}

bool ItemState::matches(const instrument &item, int order_) const {
    bool all = order == order_;
    eachField([&](auto field, auto own) { all = all && same(this->*field, item.*own); });
    return all;
}

bool ItemState::sameAs(const ItemState &other) const {
    bool all = order == other.order;
    eachField([&](auto field, auto) { all = all && same(this->*field, other.*field); });
    return all;
}

void ItemState::patch(instrument &item, const ItemState &target, const ItemState &other) {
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
