// Item labels unique within the plot: a label already handed out gets "." and a number.
#include "stage/StageWindow.h"

// One pass over the labels handed out, in order: each entry equal to the current candidate
// (case ignored) moves the candidate on to the next number. Labels are never taken back,
// so a deleted item's label still counts.
QString StageWindow::do_list(const QString &label) {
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

void StageWindow::checklist(const QString &label, std::int32_t index) {
    if (index < 0 || index >= plot.takenLabels.size())
        return;
    if (plot.takenLabels.at(index).contains(label, Qt::CaseInsensitive))
        plot.takenLabels.removeAt(index);
}
