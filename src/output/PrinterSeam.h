#pragma once
// The printer and its dialogs, through one seam: the program uses the system's default
// printer and Qt's page-setup and print dialogs; tests install a printer that writes a PDF
// file and dialogs that answer at once. Qt's printing support lives in a plug-in of the
// program's own (bl_print), loaded the first time a printer is set up, so that a start neither
// loads nor binds it; the program reaches a printer's own settings through the functions here.
#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace PrinterSeam {
struct Hooks {
    // A new setup: the default printer at its own resolution with its default page; none when
    // the printing support cannot be loaded.
    std::function<std::shared_ptr<QPrinter>()> newSetup;
    // The page-setup dialog for the setup; true when the user confirms it.
    std::function<bool(QPrinter &, QWidget *parent)> pageSetupDialog;
    // The print dialog for the setup; true when the user asks to print.
    std::function<bool(QPrinter &, QWidget *parent)> printDialog;
};
// Replaces the hooks that are set in `hooks` (an empty one keeps the system's).
void install(Hooks hooks);
// Back to the system's printer and dialogs.
void reset();
const Hooks &hooks();

// A printer's resolution in dots per inch, and setting it; the name the print queue lists the
// job by. Through the printing support (the resolution 0 and nothing set without it).
int resolution(const QPrinter &printer);
void setResolution(QPrinter &printer, int dotsPerInch);
void setDocName(QPrinter &printer, const QString &name);

// The stored form of a setup's page: size, orientation and margins.
QString setupString(const QPrinter &printer);
// Gives a setup the page of a stored form; false (nothing changed) when it does not parse.
bool applySetupString(QPrinter &printer, const QString &setup);
} // namespace PrinterSeam
