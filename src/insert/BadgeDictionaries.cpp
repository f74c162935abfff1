/*
 * Turns badge keys into picture file names and keeps the fetched pictures in three dictionaries.
 * The fill builds each key, derives its file name through the matching helper, and stores whatever
 * the supplied function returns. Lookups then fold the key the same way as storing did, so "bx"
 * finds "BX".
 */
#include "insert/BadgeDictionaries.h"

void BadgeDictionary::set(const QString &key, const Picture &picture) {
    const QString folded = key.toCaseFolded();
    // Tested before the insert, while a new key is still absent. Setting a key again replaces its
    // picture but keeps its first spelling and place in the order.
    if (!entries_.contains(folded))
        keys_.append(key);
    entries_.insert(folded, picture);
}

std::optional<Picture> BadgeDictionary::lookup(const QString &key) const {
    const auto it = entries_.constFind(key.toCaseFolded());
    if (it == entries_.constEnd())
        return std::nullopt;
    return it.value();
}

QString numberWord(int n) {
    static const char *const units[] = {"",        "one",     "two",       "three",    "four",
                                        "five",    "six",     "seven",     "eight",    "nine",
                                        "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                        "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char *const tens[] = {"",      "",      "twenty",  "thirty", "forty",
                                       "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (n < 1 || n > 99)
        return {};
    if (n < 20)
        return QString::fromLatin1(units[n]);
    // 73 takes tens[7] and units[3], giving "seventythree".
    return QString::fromLatin1(tens[n / 10]) + QString::fromLatin1(units[n % 10]);
}

QString numberBadgeFile(const QString &key) {
    if (key.startsWith(QLatin1String("open"), Qt::CaseInsensitive))
        return QStringLiteral("open") + key.mid(4) + QStringLiteral(".png");
    // A key that is no number converts to 0, which has no word, so the name is just ".png".
    return numberWord(key.toInt()) + QStringLiteral(".png");
}

QString mixBadgeFile(const QString &key) {
    // The last character is dropped unchecked: "12w" leaves "12" and gives "twelve12.png".
    const QString numeral = key.left(key.size() - 1);
    return numberWord(numeral.toInt()) + numeral + QStringLiteral(".png");
}

QString letterBadgeFile(const QString &key) {
    // There is no picture named after the letter D alone: its closed badge is "Drum.png".
    if (key.compare(QLatin1String("D"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Drum.png");
    // "DX" gets here because the test above compares the whole key.
    return key.toUpper() + QStringLiteral(".png");
}

void BadgeDictionaries::fill(const std::function<Picture(const QString &)> &pictureOf) {
    dic_n = BadgeDictionary();
    for (int n = 1; n <= 99; ++n) {
        const QString key = QString::number(n);
        dic_n.set(key, pictureOf(numberBadgeFile(key)));
    }
    // The prefix keeps these keys apart from the closed ones, so dic_n ends with 198 entries.
    for (int n = 1; n <= 99; ++n) {
        const QString key = QStringLiteral("open") + QString::number(n);
        dic_n.set(key, pictureOf(numberBadgeFile(key)));
    }
    dic_x = BadgeDictionary();
    for (int n = 1; n <= 24; ++n) {
        const QString key = QString::number(n) + QLatin1Char('w');
        dic_x.set(key, pictureOf(mixBadgeFile(key)));
    }
    A_Letter = BadgeDictionary();
    for (char c = 'A'; c <= 'Z'; ++c) {
        const QString closed(QLatin1Char{c});
        A_Letter.set(closed, pictureOf(letterBadgeFile(closed)));
        const QString open = closed + QLatin1Char('X');
        A_Letter.set(open, pictureOf(letterBadgeFile(open)));
    }
}
