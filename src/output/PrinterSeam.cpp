/*
 * Reaches the printer through two routes. Creating a printer and showing its dialogs go through a
 * replaceable set of hooks, while its resolution and document name go straight to the printing
 * plug-in, whatever hooks are installed. Both the system hooks and those direct calls get the
 * plug-in's functions from one table, filled on first use and checked before each call. The page
 * itself is read and set through the paged paint device, without the plug-in, and can be stored as
 * a string.
 */
#include "output/PrinterSeam.h"

#include "platform/ProgramModule.h"

#include <QLibrary>
#include <QLoggingCategory>
#include <QPagedPaintDevice>
#include <QPrinter>
#include <QStringList>

Q_LOGGING_CATEGORY(lcPrinting, "bandlayouter.printing")

namespace {
// The printing plug-in's entry points (see print/PrintModule.cpp). Only the printer's own class
// is used through them: what it has of a paged paint device (its page, its painting) is Qt's
// graphics library's, which the program has loaded anyway.
struct Module {
    QPrinter *(*newPrinter)() = nullptr;
    void (*deletePrinter)(QPrinter *) = nullptr;
    bool (*pageSetupDialog)(QPrinter *, QWidget *) = nullptr;
    bool (*printDialog)(QPrinter *, QWidget *) = nullptr;
    int (*resolution)(const QPrinter *) = nullptr;
    void (*setResolution)(QPrinter *, int) = nullptr;
    void (*setDocName)(QPrinter *, const QString *) = nullptr;
    // All or nothing: one missing entry point rules out the whole table, so after this test a
    // caller may use any of the pointers without a null check.
    bool ok() const {
        return newPrinter && deletePrinter && pageSetupDialog && printDialog && resolution && setResolution &&
               setDocName;
    }
};

const Module &module() {
    // Runs once, on the first call, and the outcome is kept: after a failure later calls get the
    // same empty table, with no second try and no second warning.
    static const Module m = [] {
        Module found;
        QLibrary lib;
        if (!ProgramModule::load(lib, QStringLiteral("bl_print"))) {
            qCWarning(lcPrinting) << "no printing:" << lib.errorString();
            return found;
        }
        // The resolved pointers are untyped, so the compiler cannot check these casts: each
        // signature must match the plug-in's function exactly. They outlive `lib`, as QLibrary
        // does not unload a library when it is destroyed.
        found.newPrinter = reinterpret_cast<QPrinter *(*)()>(lib.resolve("bl_print_new_printer"));
        found.deletePrinter = reinterpret_cast<void (*)(QPrinter *)>(lib.resolve("bl_print_delete_printer"));
        found.pageSetupDialog =
            reinterpret_cast<bool (*)(QPrinter *, QWidget *)>(lib.resolve("bl_print_page_setup_dialog"));
        found.printDialog =
            reinterpret_cast<bool (*)(QPrinter *, QWidget *)>(lib.resolve("bl_print_print_dialog"));
        found.resolution = reinterpret_cast<int (*)(const QPrinter *)>(lib.resolve("bl_print_resolution"));
        found.setResolution =
            reinterpret_cast<void (*)(QPrinter *, int)>(lib.resolve("bl_print_set_resolution"));
        found.setDocName =
            reinterpret_cast<void (*)(QPrinter *, const QString *)>(lib.resolve("bl_print_set_doc_name"));
        if (!found.ok()) {
            qCWarning(lcPrinting) << "printing plug-in without its entry points:" << lib.fileName();
            return Module();
        }
        return found;
    }();
    return m;
}

PrinterSeam::Hooks systemHooks() {
    // Building the hooks loads nothing; each one asks for module() only when it is run.
    PrinterSeam::Hooks h;
    h.newSetup = []() -> std::shared_ptr<QPrinter> {
        const Module &m = module();
        if (!m.ok())
            return nullptr;
        // The plug-in's own delete function is the deleter, so whoever lets go of the printer last
        // frees it through the module that made it.
        return std::shared_ptr<QPrinter>(m.newPrinter(), m.deletePrinter);
    };
    h.pageSetupDialog = [](QPrinter &printer, QWidget *parent) {
        // Without the plug-in this gives false, which a caller sees just as it sees a cancelled
        // dialog.
        return module().ok() && module().pageSetupDialog(&printer, parent);
    };
    h.printDialog = [](QPrinter &printer, QWidget *parent) {
        return module().ok() && module().printDialog(&printer, parent);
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
    // An empty hook leaves the one now in force, which may come from an earlier install; only
    // reset() brings the system's back.
    Hooks &h = current();
    if (hooks.newSetup)
        h.newSetup = std::move(hooks.newSetup);
    if (hooks.pageSetupDialog)
        h.pageSetupDialog = std::move(hooks.pageSetupDialog);
    if (hooks.printDialog)
        h.printDialog = std::move(hooks.printDialog);
}

void PrinterSeam::reset() { current() = systemHooks(); }

const PrinterSeam::Hooks &PrinterSeam::hooks() { return current(); }

int PrinterSeam::resolution(const QPrinter &printer) {
    return module().ok() ? module().resolution(&printer) : 0;
}

void PrinterSeam::setResolution(QPrinter &printer, int dotsPerInch) {
    if (module().ok())
        module().setResolution(&printer, dotsPerInch);
}

void PrinterSeam::setDocName(QPrinter &printer, const QString &name) {
    if (module().ok())
        module().setDocName(&printer, &name);
}

// "<width>x<height>;<orientation>;<left>,<top>,<right>,<bottom>", sizes in points.
QString PrinterSeam::setupString(const QPrinter &printer) {
    const QPageLayout layout = paged(printer).pageLayout();
    // The paper's size does not turn with the orientation, which is why that is stored beside it:
    // A4 on its side gives "595x842;landscape;" and then the margins.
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
    // Everything is parsed and checked before the printer is touched, so each return of false
    // leaves its page as it was.
    const QStringList parts = setup.split(QLatin1Char(';'));
    if (parts.size() != 3)
        return false;
    const QStringList wh = parts[0].split(QLatin1Char('x'));
    const QStringList m = parts[2].split(QLatin1Char(','));
    if (wh.size() != 2 || m.size() != 4)
        return false;
    // Flags 0 and 1 are for the width and height, 2 to 5 for the left, top, right and bottom
    // margins.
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
    // Margins go last, because the device judges them against the paper and orientation it has at
    // that moment.
    device.setPageSize(QPageSize(QSizeF(w, h), QPageSize::Point));
    // Any word other than "landscape" counts as portrait; it is not a parse failure.
    device.setPageOrientation(parts[1] == QLatin1String("landscape") ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait);
    device.setPageMargins(QMarginsF(margins[0], margins[1], margins[2], margins[3]), QPageLayout::Point);
    return true;
}
