// The printing plug-in: Qt's printing support behind one entry point, loaded by PrinterSeam the
// first time the program sets up a printer.
#include "output/PrintLibrary.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>

namespace {
// The default printer at its own resolution with its default page.
QPrinter *newPrinter() {
    return new QPrinter(QPrinter::HighResolution);
}

void deletePrinter(QPrinter *printer) {
    delete printer;
}

bool pageSetupDialog(QPrinter *printer, QWidget *parent) {
    QPageSetupDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool printDialog(QPrinter *printer, QWidget *parent) {
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

int resolution(const QPrinter *printer) {
    return printer->resolution();
}

void setResolution(QPrinter *printer, int dotsPerInch) {
    printer->setResolution(dotsPerInch);
}

void setDocName(QPrinter *printer, const QString &name) {
    printer->setDocName(name);
}
} // namespace

extern "C" __attribute__((visibility("default"))) const PrintLibrary *bl_print_library() {
    static const PrintLibrary library{.newPrinter = newPrinter,
                                      .deletePrinter = deletePrinter,
                                      .pageSetupDialog = pageSetupDialog,
                                      .printDialog = printDialog,
                                      .resolution = resolution,
                                      .setResolution = setResolution,
                                      .setDocName = setDocName};
    return &library;
}
