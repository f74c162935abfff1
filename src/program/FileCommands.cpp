// The application's menu commands: thin steps that hand the work to its owner.
#include "program/FileCommands.h"

#include "app/App.h"
#include "app/PrefsStore.h"

#include "app/StageView.h"
#include "dialogs/AboutBox.h"
#include "dialogs/DocWindow.h"
#include "dialogs/DocumentPrompts.h"
#include "dialogs/PrefsWindow.h"
#include "menus/CommandDispatch.h"
#include "platform/CanvasWindow.h"
#include "platform/Dialogs.h"
#include "platform/Resources.h"
#include "platform/WindowFocus.h"
#include "program/AppEvents.h"
#include "program/DocumentFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextBrowser>

// New closes the plot in use the way an open over it does (a changed plot asks to be saved, and
// Cancel keeps everything), then brings an empty plot up in a new stage window.
bool FileCommands::newPlot(App &app) {
    if (!AppEvents::closePlotInUse(app, false))
        return false;
    StageView &w = StageView::instance();
    w.bringToFront();
    return false;
}

// Open goes down the open-document road: the plot in use is closed first (with its save
// prompt), and the document is read into a fresh plot. A cancelled dialog changes nothing.
bool FileCommands::open(App &app) {
    // The dialog starts beside the plot in use, or among the user's documents for a new plot,
    // never in whatever folder the program happened to be started from.
    const QString plotFolder =
        app.document.file() ? QFileInfo(*app.document.file()).absolutePath() : QString();
    const QString folder =
        !plotFolder.isEmpty() && QDir(plotFolder).exists() ? plotFolder : Dialogs::documentsFolder();
    const QString path = Dialogs::getOpenFileName(CanvasWindow::widgetOf(StageView::existing()), QString(),
                                                  documentFileFilter(), folder);
    if (path.isEmpty())
        return false;
    AppEvents::openDocument(app, path);
    return false;
}

bool FileCommands::save(App &app) {
    DocumentFiles::preparetosave(app);
    return false;
}

// Save As asks for a new file this once; cancelled or failed, it leaves Save writing to the
// plot's own file as before.
bool FileCommands::saveAs(App &app) {
    DocumentFiles::preparetosave(app, true);
    return false;
}

bool FileCommands::revertToSaved(App &app) {
    showRevertPrompt(app.document.file(),
                     [&app](const QString &file) { return AppEvents::openDocument(app, file, true); });
    return true;
}

// Quit only says that a quit is under way; the quit item's own action (quitProgram) closes the
// stage window, which asks about unsaved changes once, and ends the program unless the user
// cancelled.
bool FileCommands::quit(App &app) {
    app.quitting = true;
    return false;
}

void FileCommands::quitProgram(App &app) {
    app.quitting = true;
    if (StageView *w = StageView::existing()) {
        if (!CanvasWindow::of(*w).widget().close()) {
            app.quitting = false;
            return;
        }
    }
    QApplication::quit();
}

bool FileCommands::helpDocumentation() {
    const QString file = Resources::path(QStringLiteral("BandlayouterDocs.html"));
    QFile f(file);
    QString text;
    if (f.open(QIODevice::ReadOnly))
        text = QString::fromUtf8(f.readAll());
    else
        text =
            QStringLiteral("<p>The documentation page could not be found: %1</p>").arg(file.toHtmlEscaped());
    DocWindow &doc = DocWindow::instance();
    doc.LoadPage(text, file);
    doc.update();
    // Open already, perhaps behind the stage: it comes to the front with the keys, as when it opens.
    // Asked for as the keys' new home, so that a window closed just before (the about box) does
    // not hand them back to the stage after it.
    WindowFocus::takeKeys(doc, doc.viewer);
    return true;
}

bool FileCommands::morePreferences(App &app) {
    PrefsWindow &w = PrefsWindow::instance(app.document, PrefsStore::prefs());
    w.show();
    w.raise();
    w.activateWindow();
    return true;
}

bool FileCommands::about() {
    AboutBox &box = AboutBox::instance();
    box.show();
    box.raise();
    return true;
}

namespace {
// A command of the application object of the moment: bound once, for every one the program makes.
std::function<bool()> onApp(bool (*command)(App &)) {
    return [command] {
        App *a = App::instance();
        return a && command(*a);
    };
}
} // namespace

// The application's own commands, bound once at start-up by item name.
void FileCommands::bind() {
    CommandDispatch::bindApp(QStringLiteral("FileSave"), onApp(save));
    CommandDispatch::bindApp(QStringLiteral("FileNew"), onApp(newPlot));
    CommandDispatch::bindApp(QStringLiteral("FileOpen"), onApp(open));
    CommandDispatch::bindApp(QStringLiteral("FileQuit"), onApp(quit));
    CommandDispatch::bindApp(QStringLiteral("FileSaveAs"), onApp(saveAs));
    CommandDispatch::bindApp(QStringLiteral("HelpDocumentation"), [] { return helpDocumentation(); });
    CommandDispatch::bindApp(QStringLiteral("FileReverttoSaved"), onApp(revertToSaved));
    CommandDispatch::bindApp(QStringLiteral("OpenRecentClear"),
                             onApp([](App &app) { return app.clearOpenRecent(); }));
    CommandDispatch::bindApp(QStringLiteral("MorePreferences"), onApp(morePreferences));
    CommandDispatch::bindApp(QStringLiteral("AppleAbout"), [] { return about(); });
}
