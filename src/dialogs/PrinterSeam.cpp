/*
 * Keeps one process-wide set of printer hooks, built from Qt's own printer and dialogs at first
 * use, which install overrides in part and reset restores whole. Callers of hooks get a reference
 * to that live set, so a later install or reset shows through it. The two setup-string functions
 * are a pair: one writes a printer's page as text in points, the other checks such text and puts
 * it back on a printer.
 */
#include "dialogs/PrinterSeam.h"

#include <QPageSetupDialog>
#include <QPagedPaintDevice>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

namespace {
PrinterSeam::Hooks systemHooks() {
    PrinterSeam::Hooks h;
    h.newSetup = [] { return std::make_shared<QPrinter>(QPrinter::HighResolution); };
    h.pageSetupDialog = [](QPrinter &printer, QWidget *parent) {
        QPageSetupDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    h.printDialog = [](QPrinter &printer, QWidget *parent) {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    return h;
}

PrinterSeam::Hooks &current() {
    static PrinterSeam::Hooks h = systemHooks();
    return h;
}

// The page, its orientation and margins are the paged paint device's.
QPagedPaintDevice &paged(QPrinter &printer) {
    return printer;
}
const QPagedPaintDevice &paged(const QPrinter &printer) {
    return printer;
}
} // namespace

void PrinterSeam::install(Hooks hooks) {
    Hooks &h = current();
    // An empty std::function tests false, so a hook left unset keeps whatever is in force, which
    // may come from an earlier install.
    if (hooks.newSetup)
        h.newSetup = std::move(hooks.newSetup);
    if (hooks.pageSetupDialog)
        h.pageSetupDialog = std::move(hooks.pageSetupDialog);
    if (hooks.printDialog)
        h.printDialog = std::move(hooks.printDialog);
}

void PrinterSeam::reset() {
    current() = systemHooks();
}

const PrinterSeam::Hooks &PrinterSeam::hooks() {
    return current();
}

// "<width>x<height>;<orientation>;<left>,<top>,<right>,<bottom>", sizes in points.
QString PrinterSeam::setupString(const QPrinter &printer) {
    const QPageLayout layout = paged(printer).pageLayout();
    // Qt defines a page size in portrait terms, so a landscape Letter page still gives 612x792 and
    // the orientation field alone tells the turn.
    const QSizeF size = layout.pageSize().size(QPageSize::Point);
    const QMarginsF m = layout.margins(QPageLayout::Point);
    return QStringLiteral("%1x%2;%3;%4,%5,%6,%7")
        .arg(size.width())
        .arg(size.height())
        .arg(layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                            : QStringLiteral("portrait"))
        .arg(m.left())
        .arg(m.top())
        .arg(m.right())
        .arg(m.bottom());
}

bool PrinterSeam::applySetupString(QPrinter &printer, const QString &setup) {
    const QStringList parts = setup.split(QLatin1Char(';'));
    if (parts.size() != 3)
        return false;
    const QStringList wh = parts[0].split(QLatin1Char('x'));
    const QStringList m = parts[2].split(QLatin1Char(','));
    if (wh.size() != 2 || m.size() != 4)
        return false;
    // Slots 0 and 1 are the size, 2 to 5 the margins; all six numbers must parse before the
    // printer is touched, so a refusal leaves it unchanged.
    bool ok[6];
    const double w = wh[0].toDouble(&ok[0]);
    const double h = wh[1].toDouble(&ok[1]);
    double margins[4];
    for (int i = 0; i < 4; ++i)
        margins[i] = m[i].toDouble(&ok[2 + i]);
    for (bool b : ok)
        if (!b)
            return false;
    if (w <= 0 || h <= 0)
        return false;
    QPagedPaintDevice &device = paged(printer);
    device.setPageSize(QPageSize(QSizeF(w, h), QPageSize::Point));
    device.setPageOrientation(parts[1] == QLatin1String("landscape") ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait);
    // Margins go last because Qt checks them against the page then in force.
    device.setPageMargins(QMarginsF(margins[0], margins[1], margins[2], margins[3]), QPageLayout::Point);
    return true;
}
