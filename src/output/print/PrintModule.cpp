// The printing plug-in: Qt's printing support behind plain entry points, loaded by PrinterSeam
// the first time the program sets up a printer.
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>

#define BL_PRINT_EXPORT extern "C" __attribute__((visibility("default")))

// The default printer at its own resolution with its default page.
BL_PRINT_EXPORT QPrinter *bl_print_new_printer() {
    return new QPrinter(QPrinter::HighResolution);
}

BL_PRINT_EXPORT void bl_print_delete_printer(QPrinter *printer) {
    delete printer;
}

BL_PRINT_EXPORT bool bl_print_page_setup_dialog(QPrinter *printer, QWidget *parent) {
    QPageSetupDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

BL_PRINT_EXPORT bool bl_print_print_dialog(QPrinter *printer, QWidget *parent) {
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

BL_PRINT_EXPORT int bl_print_resolution(const QPrinter *printer) {
    return printer->resolution();
}

BL_PRINT_EXPORT void bl_print_set_resolution(QPrinter *printer, int dotsPerInch) {
    printer->setResolution(dotsPerInch);
}

BL_PRINT_EXPORT void bl_print_set_doc_name(QPrinter *printer, const QString *name) {
    printer->setDocName(*name);
}
