/*
 * Keeps pictures in a hash behind a shared mutex: readers may overlap, while a writer has the hash
 * to itself. Keys are folded before the lock is taken, which keeps the locked stretch short. The
 * pointer to the dictionary in use stands apart from that lock and owns nothing.
 */
#include "catalogue/ViewDictionary.h"

#include <mutex>

namespace {
ViewDictionary *g_inUse = nullptr;
} // namespace

ViewDictionary *ViewDictionary::inUse() {
    return g_inUse;
}

void ViewDictionary::setInUse(ViewDictionary *dictionary) {
    g_inUse = dictionary;
}

void ViewDictionary::set(const QString &key, const Picture &picture) {
    const QString folded = key.toCaseFolded();
    std::unique_lock lock(mutex_);
    entries_.insert(folded, picture);
}

// The search and the insert share one exclusive lock, so of two threads storing the same key the
// first wins and both get its picture back.
Picture ViewDictionary::setIfAbsent(const QString &key, const Picture &picture) {
    const QString folded = key.toCaseFolded();
    std::unique_lock lock(mutex_);
    auto it = entries_.constFind(folded);
    if (it == entries_.cend())
        it = entries_.insert(folded, picture);
    return it.value();
}

// The picture is copied out while the lock is held, as a reference into the hash could be
// invalidated by a later insert.
std::optional<Picture> ViewDictionary::lookup(const QString &key) const {
    const QString folded = key.toCaseFolded();
    std::shared_lock lock(mutex_);
    const auto it = entries_.constFind(folded);
    if (it == entries_.cend())
        return std::nullopt;
    return it.value();
}

bool ViewDictionary::contains(const QString &key) const {
    const QString folded = key.toCaseFolded();
    std::shared_lock lock(mutex_);
    return entries_.contains(folded);
}

int ViewDictionary::count() const {
    std::shared_lock lock(mutex_);
    return int(entries_.size());
}

void ViewDictionary::clear() {
    std::unique_lock lock(mutex_);
    entries_.clear();
}
