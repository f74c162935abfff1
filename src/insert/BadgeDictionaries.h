#pragma once
// The badge pictures of the load-in palette, by badge key: closed and open numbers
// ("7", "open7"), monitor-mix numbers ("7w") and closed and open letters ("B", "BX").
// Keys compare without regard to case. A badge file that did not load leaves a null
// picture under its key.
#include "platform/Picture.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class BadgeDictionary {
  public:
    void set(const QString &key, const Picture &picture);
    // The entry's picture (possibly null), or nullopt when the key is not there.
    std::optional<Picture> lookup(const QString &key) const;
    int count() const { return int(entries_.size()); }
    const QStringList &keys() const { return keys_; } // in the order of the fill

  private:
    QHash<QString, Picture> entries_; // by case-folded key
    QStringList keys_;
};

// The English word for 1..99, run together ("seventythree"); empty outside that range.
QString numberWord(int n);

// The badge file of a key of each dictionary ("seven.png", "open7.png", "seven7.png",
// "Drum.png" for the letter D, "DX.png").
QString numberBadgeFile(const QString &key);
QString mixBadgeFile(const QString &key);
QString letterBadgeFile(const QString &key);

struct BadgeDictionaries {
    BadgeDictionary dic_n;    // "1".."99", "open1".."open99"
    BadgeDictionary dic_x;    // "1w".."24w"
    BadgeDictionary A_Letter; // "A", "AX", .. "Z", "ZX"

    // Fills all three, fetching each picture by file name.
    void fill(const std::function<Picture(const QString &file)> &pictureOf);
};
