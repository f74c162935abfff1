// The application's events: Open (finishing start-up), OpenDocument, Close (quit) and the
// application's rows of the menu-enabling pass.
#include "program/AppEvents.h"

#include "app/App.h"
#include "document/PlotState.h"
#include "menus/EnableStateNow.h"

#include "app/PrefsStore.h"
#include "app/StageView.h"
#include "catalogue/ViewDictionary.h"
#include "dialogs/LicenceDialog.h"
#include "dialogs/Splash.h"
#include "document/model/DocumentFile.h"
#include "library/PrefsMessages.h"
#include "menus/MenuBar.h"
#include "palettes/PaletteCommands.h"
#include "platform/CanvasWindow.h"
#include "platform/Dialogs.h"
#include "platform/FirstPaint.h"
#include "platform/WindowFocus.h"
#include "plot/Plot.h"
#include "program/DocumentFiles.h"
#include "program/StartupPrefs.h"

#include <QApplication>

void AppEvents::open(App &app) {
    // A dialog or window that goes away hands the keys back to the one it was over, or to the
    // stage window when it was over none (the About box).
    WindowFocus::followClosingWindows([] { return CanvasWindow::widgetOf(StageView::existing()); });
    // 1. The hidden Fonts menu: one item per installed family; choosing one sets the text
    // palette's entry font. The scan of the installed fonts waits for the stage's first paint
    // (step 12).
    // 2. The view dictionary.
    app.makeViewDictionary();
    // 3. The input list's pages are the plot's own (Plot::page): nothing to make.
    // 4.-6. The Open Recent list with the limit the user chose in Preferences, then the
    // preferences, all read through one opening of the store.
    {
        auto store = PrefsStore::openExisting();
        app.loadRecents(store ? &*store : nullptr);
        app.starting = true;
        do_prefs(app, store ? &*store : nullptr);
        app.starting = false;
    }
    // 7. The first plot starts with the input-list style (and so the band) and the stage-size
    // label the preferences give.
    app.document.plot.listEightLines = PrefsStore::prefs().storedPlotPrefs.eightLines;
    app.document.plot.listSubcolumns = PrefsStore::prefs().storedPlotPrefs.subcolumns;
    app.document.plot.listOff = PrefsStore::prefs().storedPlotPrefs.listOff;
    app.document.plot.sizeLabelShown = PrefsStore::prefs().storedPlotPrefs.sizeLabelShown;
    PrefsMessages::reportProblemOnce();
    // 8. The licence agreement, until it has been accepted.
    if (!app.agreed) {
        LicenceDialog::instance().ShowModal();
        if (!app.agreed)
            return; // Don't Agree: the quit is under way; nothing more starts.
    }
    // 9.-11. The splash window and its fade.
    Splash::instance().ti = 100;
    StageView::instance();
    applyStartupPrefs();
    // What the preferences lay out on the first plot is where it starts, not a change.
    PlotState::markSaved();
    StageView::instance().startSplashTimer();
    Splash::instance().show();
    // 12. The view-loading threads, once the stage has been painted.
    FirstPaint::after(&CanvasWindow::of(StageView::instance()).canvas(), [] { installFontsMenu(); });
    // The stage is where the keys work from the start: a desktop with no window manager to hand
    // it the keys (or one that handed them to the licence as it went) leaves no window with them.
    FirstPaint::after(&CanvasWindow::of(StageView::instance()).canvas(), [] {
        if (!QApplication::activeWindow() && StageView::existing())
            StageView::existing()->bringToFront();
    });
    // Started right after the stage's first paint, the loading threads still fill the dictionary
    // while the splash shows.
    FirstPaint::after(&CanvasWindow::of(StageView::instance()).canvas(), [] {
        if (App *a = App::instance())
            a->startLoading();
    });
}

// The plot in use is closed and the document read into a new stage window. The file is read and
// checked before anything is closed, so a document that cannot be opened leaves the plot alone.
// A revert throws the plot's changes away on purpose: it asks no question of its own here.
bool AppEvents::openDocument(App &app, const QString &path, bool reverting) {
    try {
        // A large plot takes a moment to read: the pointer says so (but not over the questions).
        app.preparedDoc = DocumentFiles::readDocumentFile(path);
    } catch (const Doc::DocumentError &e) {
        if (!e.message().isEmpty()) // empty: the user already answered it
            Dialogs::message(CanvasWindow::widgetOf(StageView::existing()), e.message());
        return false;
    }
    StageView *w = StageView::existing();
    // A plot with unsaved changes is in use too, even with nothing placed: it is never dropped unasked.
    const bool inUse = (StageView::isOpen() && !app.document.plot.items.empty()) ||
                       (w && !w->plot.nameOnStage.isEmpty()) || !app.document.plot.listText.isEmpty() ||
                       !app.document.fileName().isEmpty() || PlotState::changed();
    if (w && (inUse || reverting) && !closePlotInUse(app, reverting)) {
        app.preparedDoc.reset();
        return false;
    }
    // The previous file stays the plot's until the new one has been read.
    const bool read = DocumentFiles::readfile(app, path);
    // Whatever happened, the program goes on with a stage window on screen.
    StageView &stage = StageView::instance();
    stage.bringToFront();
    if (!read)
        return false;
    app.beensaved = true;
    app.Do_recent(path);
    return true;
}

bool AppEvents::closePlotInUse(App &app, bool reverting) {
    StageView *w = StageView::existing();
    if (!w)
        return true;
    bool closed = false;
    if (reverting) {
        app.revert = true;
        closed = CanvasWindow::of(*w).widget().close();
        app.revert = false;
    } else {
        app.close_me = true;
        closed = CanvasWindow::of(*w).widget().close();
        app.close_me = false;
    }
    if (!closed || app.cancel_open) {
        app.cancel_open = false;
        return false;
    }
    return true;
}

// Quit: the Open Recent list goes back into the preferences store in one transaction.
// A store that could not be read is left alone: the user has changed no setting. Nor is anything
// written when the licence was refused: the program ends as if it had never run.
void AppEvents::close(App &app) {
    app.stopLoading();
    if (!app.agreed || !PrefsStore::problem().isEmpty())
        return;
    app.keepOtherCopiesRecents();
    if (!PrefsStore::write(QStringLiteral("recents"), app.RecentItemsData()))
        Dialogs::MsgBox(QStringLiteral("I couldn't save the Recent Items menu."));
}

void AppEvents::enableMenuItems(const App &app) {
    applyEnableOps(appEnabling(currentEnableState(app.document.plot)).ops);
}
