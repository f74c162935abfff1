#include "plot/ItemLabels.h"

#include "plot/Plot.h"
#include "plot/StageItem.h"

// One pass over the labels handed out, in order: each entry equal to the current candidate
// (case ignored) moves the candidate on to the next number. Labels are never taken back,
// so a deleted item's label still counts.
QString ItemLabels::take(Plot &plot, const QString &label) {
    QString candidate = label;
    int counter = 1;
    for (const QString &entry : std::as_const(plot.takenLabels)) {
        if (entry.compare(candidate, Qt::CaseInsensitive) == 0) {
            ++counter;
            candidate = label + QLatin1Char('.') + QString::number(counter);
        }
    }
    plot.takenLabels.append(candidate);
    return candidate;
}

bool ineligibleName(const QString &nom) {
    return nom.endsWith(QLatin1String("...")) || nom.startsWith(QLatin1Char('#'));
}

bool resizeBarred(const StageItem &item) {
    return item.ineligible || ineligibleName(item.label);
}
