// The application's menu commands: thin steps that hand the work to its owner.
#include "app/App.h"
#include "app/Globals.h"

#include "dialogs/AboutBox.h"
#include "dialogs/DocWindow.h"
#include "dialogs/PrefsWindow.h"
#include "document/DocumentPrompts.h"
#include "platform/Dialogs.h"
#include "platform/Resources.h"
#include "plot/StageView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// New closes the plot in use the way an open over it does (a changed plot asks to be saved, and
// Cancel keeps everything), then brings an empty plot up in a new stage window.
bool App::FileNew_Action() {
    if (!closePlotInUse(false))
        return false;
    StageView &w = StageView::instance();
    w.bringToFront();
    return false;
}

// Open goes down the open-document road: the plot in use is closed first (with its save
// prompt), and the document is read into a fresh plot. A cancelled dialog changes nothing.
bool App::FileOpen_Action() {
    // The dialog starts beside the plot in use, or among the user's documents for a new plot,
    // never in whatever folder the program happened to be started from.
    const QString plotFolder = passfold ? QFileInfo(*passfold).absolutePath() : QString();
    const QString folder = !plotFolder.isEmpty() && QDir(plotFolder).exists()
                               ? plotFolder
                               : Dialogs::documentsFolder();
    const QString path =
        Dialogs::getOpenFileName(StageView::existingWidget(), QString(), documentFileFilter(), folder);
    if (path.isEmpty())
        return false;
    Event_OpenDocument(path);
    return false;
}

bool App::FileSave_Action() {
    preparetosave();
    return false;
}

bool App::FileSaveAs_Action() {
    saveas = true;
    preparetosave();
    // Save As asks for a new file this once; cancelled or failed, it leaves Save writing to the
    // plot's own file as before.
    saveas = false;
    return false;
}

bool App::FileReverttoSaved_Action() {
    G.caution = true;
    showRevertPrompt(passfold, [this](const QString &file) { return openDocument(file, true); });
    return true;
}

// Quit only says that a quit is under way; the quit item's own action (quitProgram) closes the
// stage window, which asks about unsaved changes once, and ends the program unless the user
// cancelled.
bool App::FileQuit_Action() {
    G.quitting = true;
    return false;
}

void App::quitProgram() {
    G.quitting = true;
    if (StageView *w = StageView::existing()) {
        if (!w->widget().close()) {
            G.quitting = false;
            return;
        }
    }
    QApplication::quit();
}

bool App::HelpDocumentation_Action() {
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
    return true;
}

bool App::MorePreferences_Action() {
    prefswindow &w = prefswindow::instance();
    w.show();
    w.raise();
    w.activateWindow();
    return true;
}

bool App::AppleAbout_Action() {
    AboutBox &box = AboutBox::instance();
    box.show();
    box.raise();
    return true;
}
