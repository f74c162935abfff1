// Start-up and shutdown: the order in which the application object, the menu bar and its
// handlers, the stage window and the application's Open event come into being, and the
// order in which they go at the end.
#include "app/App.h"
#include "app/Globals.h"

#include "dialogs/iconbox.h"
#include "insert/InsertCommands.h"
#include "library/LibraryStartup.h"
#include "platform/Dialogs.h"
#include "menus/CommandDispatch.h"
#include "menus/MenuBar1.h"
#include "platform/Dispatch.h"
#include "platform/Look.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <cstdio>
#include <csignal>

namespace {
// A document path on the command line is how a Linux desktop hands a file to a program:
// it arrives as the open-document event, after the Open event. No other options.
QStringList documentArguments(const QStringList &args) {
    QStringList docs;
    for (int i = 1; i < args.size(); ++i)
        if (!args[i].startsWith(QLatin1Char('-')) || QFileInfo::exists(args[i]))
            docs.append(args[i]);
    return docs;
}

void releaseModuleState() {
    G.pick_name.clear();
    G.stage_items.clear();
    G.list_text.clear();
    G.plot_name.clear();
    G.pick_pic = Picture();
    G.text_entry = nullptr;
    G.stage_pics.assign(1, Picture());
}
} // namespace

std::unique_ptr<App> App::boot() {
    std::unique_ptr<App> app;
    Look::apply();
    Dispatch::guardedVoid([&] {
        app = create_app();
        MenuBar1::instance();
        installInsertCommands();
        installLibraryCommands();
        Dialogs::setIconProvider([] { return iconbox::picture(); });
    });
    return app;
}

void App::startUp(const QStringList &documents) {
    Dispatch::guardedVoid([this] { Event_Open(); });
    if (!agreed)
        return;
    Dispatch::guardedVoid([] { StageWindow::instance(); });
    for (const QString &doc : documents)
        Dispatch::guardedVoid([&] { Event_OpenDocument(QFileInfo(doc).absoluteFilePath()); });
}

void App::shutDown(std::unique_ptr<App> app) {
    if (app)
        Dispatch::guardedVoid([&] { app->Event_Close(); });
    if (StageWindow *w = StageWindow::existing())
        delete w;
    StageWindow::releaseTools();
    // Windows already closed go before the application object they may still reach.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app.reset();
    MenuBar1::release();
    releaseModuleState();
}

int App::run(int argc, char **argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bandlayouter"));
    // Window titles end in the program's name, as desktops show them.
    QApplication::setApplicationDisplayName(QStringLiteral("Bandlayouter"));
    QApplication::setApplicationVersion(QStringLiteral("2.9.8.2"));
    // Lets the desktop match the windows to the installed entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("org.bandlayouter.Bandlayouter"));
    // The program decides when to quit: when the stage window has closed (not for a revert
    // or a document opened over the plot), or by File > Quit.
    QApplication::setQuitOnLastWindowClosed(false);

    std::unique_ptr<App> app = boot();
    if (!app)
        return 1;
    QStringList docs = documentArguments(QApplication::arguments());
    // One copy of the program shows one plot. A desktop hands every file of a selection to one
    // start (the desktop entry's %F), so each plot after the first gets a copy of its own.
    for (const QString &doc : docs.mid(1)) {
        const QString path = QFileInfo(doc).absoluteFilePath();
        if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), {path}))
            std::fprintf(stderr, "bandlayouter: could not start another copy for %s\n", qPrintable(path));
    }
    docs = docs.mid(0, 1);
    QTimer::singleShot(0, &qapp, [&] { app->startUp(docs); });
    const int status = QApplication::exec();
    shutDown(std::move(app));
    return status;
}
