#pragma once
// The printer and its dialogs, through one seam: the program uses the system's default
// printer and Qt's page-setup and print dialogs; tests install a printer that writes a PDF
// file and dialogs that answer at once.
#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace PrinterSeam {
struct Hooks {
    // A new setup: the default printer at its own resolution with its default page.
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

// The stored form of a setup's page: size, orientation and margins.
QString setupString(const QPrinter &printer);
// Gives a setup the page of a stored form; false (nothing changed) when it does not parse.
bool applySetupString(QPrinter &printer, const QString &setup);
} // namespace PrinterSeam
