#pragma once
// Qt's printing support, through the printing plug-in (bl_print), loaded by PrinterSeam the first
// time a printer is set up. Only the printer's own class is used through it: what it has of a
// paged paint device (its page, its painting) is Qt's graphics library's, which the program has
// loaded anyway.
class QPrinter;
class QString;
class QWidget;

struct PrintLibrary {
    QPrinter *(*newPrinter)() = nullptr;
    void (*deletePrinter)(QPrinter *) = nullptr;
    bool (*pageSetupDialog)(QPrinter *, QWidget *parent) = nullptr;
    bool (*printDialog)(QPrinter *, QWidget *parent) = nullptr;
    int (*resolution)(const QPrinter *) = nullptr;
    void (*setResolution)(QPrinter *, int dotsPerInch) = nullptr;
    void (*setDocName)(QPrinter *, const QString &name) = nullptr;
};
