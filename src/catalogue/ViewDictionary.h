#pragma once
// The view dictionary: item pictures keyed by view key (an item label, or the label plus
// "L", "LA", "R", "RA", "Back", "BackLA" or "BackRA"). Keys compare without regard to case.
// A value may be a null Picture: the key is known but its picture did not load.
// The loading threads fill it while the event loop reads it, so every call takes the lock.
#include "platform/Picture.h"

#include <QHash>
#include <QString>
#include <optional>
#include <shared_mutex>

class ViewDictionary {
  public:
    // Adds the entry, or replaces the picture of an entry whose key equals it without case.
    void set(const QString &key, const Picture &picture);
    // Adds the entry only when no entry has the key; returns the picture the key then holds.
    Picture setIfAbsent(const QString &key, const Picture &picture);
    // The entry's picture (possibly null), or nullopt when there is no entry.
    std::optional<Picture> lookup(const QString &key) const;
    bool contains(const QString &key) const;
    int count() const;
    void clear();

    // The dictionary of the program running: its Open event makes it, and nullptr stands
    // before that and after the program is gone.
    static ViewDictionary *inUse();
    static void setInUse(ViewDictionary *dictionary);
    // The picture of a view key in the dictionary in use (see lookupView), or nullopt when
    // there is no dictionary yet or the key has no picture.
    static std::optional<Picture> viewPicture(const QString &key);

  private:
    mutable std::shared_mutex mutex_;
    QHash<QString, Picture> entries_; // by case-folded key
};

// A lookup that never misses a view that exists: a key of the start-up views table that the
// loading threads have not stored yet is loaded from the catalogue on the spot and stored.
// nullopt for keys that are neither in the dictionary nor in the table; a null Picture for
// a table key whose file does not load (not stored, so a later call tries again).
class PictureCatalogue;
std::optional<Picture> lookupView(ViewDictionary &dict, const QString &key);
std::optional<Picture> lookupView(ViewDictionary &dict, const QString &key, PictureCatalogue &catalogue);
