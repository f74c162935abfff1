#pragma once
// The layout entry of one grid page: column count, the three alignment codes, then the three
// header widths, as "3111.65,45!65". Written by the grid window, read by the grid window's
// page loaders, the document and printing.
#include <QString>
#include <QStringView>

namespace ListPageLayout {

// The number the text's leading digits form; 0 when it does not start with a digit.
int numericValue(QStringView text);

QString format(const QString &count, int code1, int code2, int code3, int width1, int width2, int width3);

struct Entry {
    QString count; // character 1: "1", "2", "3", or empty for an empty entry
    int codes[3] = {0, 0, 0};
    bool hasWidths = false; // ".", "," and "!" all present, in that order
    int widths[3] = {0, 0, 0};
};

// `width3Chars` limits how many characters after "!" the third width is read from
// (the grid window reads at most three; -1 reads all that remain).
Entry parse(const QString &entry, int width3Chars = 3);

} // namespace ListPageLayout
