/*
 * Turns a grid page's layout entry into text and back: format() joins its values without checking
 * them, and parse() finds them again by position and separator, reading the numbers through
 * numericValue().
 */
#include "inputlist/ListPageLayout.h"

namespace ListPageLayout {

int numericValue(QStringView text) {
    long long value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value * 10 + (c.unicode() - '0');
        // Tested after each digit, so the long long can't overflow however many digits follow;
        // "99999999999" gives 2147483647.
        if (value > 0x7fffffff)
            return 0x7fffffff;
    }
    return int(value);
}

QString format(const QString &count, int code1, int code2, int code3, int width1, int width2, int width3) {
    return count + QString::number(code1) + QString::number(code2) + QString::number(code3) +
           QLatin1Char('.') + QString::number(width1) + QLatin1Char(',') + QString::number(width2) +
           QLatin1Char('!') + QString::number(width3);
}

Entry parse(const QString &entry, int width3Chars) {
    Entry e;
    e.count = entry.left(1);
    // mid() past the end is empty and reads as 0, so the entry "3" gives the codes 0, 0, 0.
    for (int k = 0; k < 3; ++k)
        e.codes[k] = numericValue(QStringView(entry).mid(k + 1, 1));
    const qsizetype p = entry.indexOf(QLatin1Char('.'));
    const qsizetype q = entry.indexOf(QLatin1Char(','));
    const qsizetype r = entry.indexOf(QLatin1Char('!'));
    // An entry without its separators in order carries no widths (the program writes none such).
    if (p < 0 || q < p || r < q)
        return e;
    e.hasWidths = true;
    const QStringView s(entry);
    e.widths[0] = numericValue(s.mid(p + 1, q - p - 1));
    e.widths[1] = numericValue(s.mid(q + 1, r - q - 1));
    e.widths[2] = numericValue(width3Chars < 0 ? s.mid(r + 1) : s.mid(r + 1, width3Chars));
    return e;
}

} // namespace ListPageLayout
