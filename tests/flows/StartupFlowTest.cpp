#include "FlowFixture.h"
#include "app/Document.h"
#include "app/PrefsStore.h"
#include "library/UserLibrary.h"

#include "common/StageSession.h"
#include "dialogs/LicenceDialog.h"
#include "dialogs/PrefsWindow.h"
#include "document/model/DocumentFile.h"
#include "document/model/write_streams.h"
#include "library/LibraryMenus.h"
#include "library/LibraryStreams.h"
#include "plot/Plot.h"

#include <QAccessible>
#include <QColor>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <sqlite3.h>

namespace {
QWidget *visibleTopLevel(const char *name) {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    return nullptr;
}
} // namespace

using StartupFlow = FlowFixture;

// What the first sight of the stage does not need follows its first paint: the load-in
// palette shows and the Fonts menu holds the installed families once the stage has painted.
TEST_F(StartupFlow, PaletteAndFontsFollowTheFirstPaint) {
    ASSERT_TRUE(stage().isVisible());
    EXPECT_NE(visibleTopLevel("LoadInWindow"), nullptr);
    EXPECT_GT(MenuBar::instance().fontsMenu()->Count(), 0);
}

// A shortcut pressed as soon as the stage window shows, before its first paint, reaches its
// command: the menus below the bar's top ones are built ahead of the key.
TEST_F(StartupFlow, AShortcutPressedAtOnceReachesItsCommand) {
    stop();
    startBeforeFirstPaint({});
    ASSERT_TRUE(MenuBar::topsOnly());
    QApplication::setActiveWindow(&stage());
    QTest::keyClick(&stage(), Qt::Key_T, Qt::ControlModifier); // Edit > Add Text...
    EXPECT_FALSE(MenuBar::topsOnly());
    settle();
    EXPECT_NE(visibleTopLevel("TextPalette"), nullptr);
}

// A user with saved stages, kept imports and groups still sees the stage before the menus below
// the bar's top ones are built; the entries are in those menus, newest first, once it has painted
// and whenever a key comes first.
TEST_F(StartupFlow, SavedLibraryEntriesAreInTheirMenusOnceTheStageHasPainted) {
    stop();
    ASSERT_TRUE(PrefsStore::writeAll({
        {"stagefile", LibraryStreams::listBytes(true, {QString(), "Club", "Hall"})},
        {"importfile", LibraryStreams::listBytes(true, {QString(), "Amp", "Horn"})},
        {"Amp", LibraryStreams::pictureEntry("not a picture")},
        {"groupfile", LibraryStreams::listBytes(true, {QString(), "A", "B"})},
    }));
    PrefsStore::resetForTesting();
    using LibraryMenus::Entry;
    const auto expectEntries = [] {
        EXPECT_EQ(LibraryMenus::captions(Entry::StageGet), (QStringList{"Hall", "Club"}));
        EXPECT_EQ(LibraryMenus::captions(Entry::StageDelete), (QStringList{"Hall", "Club"}));
        EXPECT_EQ(LibraryMenus::captions(Entry::Import), (QStringList{"Horn", "Amp"}));
        EXPECT_EQ(LibraryMenus::captions(Entry::ImportDelete), (QStringList{"Horn", "Amp"}));
        EXPECT_EQ(LibraryMenus::captions(Entry::Group), (QStringList{"B", "A"}));
        EXPECT_EQ(LibraryMenus::captions(Entry::GroupDelete), (QStringList{"B", "A"}));
    };
    for (const bool keyFirst : {false, true}) {
        SCOPED_TRACE(keyFirst ? "a key before the first paint" : "the first paint");
        startBeforeFirstPaint({});
        EXPECT_TRUE(MenuBar::topsOnly()) << "the saved entries built the whole bar before the paint";
        if (keyFirst) {
            QApplication::setActiveWindow(&stage());
            QTest::keyClick(&stage(), Qt::Key_Shift);
            EXPECT_FALSE(MenuBar::topsOnly());
        }
        settle();
        EXPECT_FALSE(MenuBar::topsOnly());
        expectEntries();
        EXPECT_EQ(UserLibrary::current().stageNames, (QStringList{QString(), "Club", "Hall"}));
        EXPECT_EQ(UserLibrary::current().importNames, (QStringList{QString(), "Amp", "Horn"}));
        stop();
    }
}

// The stage window's hidden text areas (the plot's title and the printing's typesetting) wait
// for its first paint unless a start needs one sooner, as an older plot's title does: either
// way, once the stage has painted, each is there once, in its place among the window's controls,
// shown or hidden as it always was, and the title note is the plot's. A screen reader walks the
// controls in the same order and never meets the text areas, which are never seen.
TEST_F(StartupFlow, TheHiddenTextAreasTakeTheirPlacesOnceTheStageHasPainted) {
    // Names of the accessible children of `widget` that are controls of its own, in order.
    const auto accessibleOrder = [](QWidget *widget, const QStringList &names) {
        QStringList order;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        for (int i = 0; iface && i < iface->childCount(); ++i)
            if (QAccessibleInterface *child = iface->child(i);
                child && child->object() && names.contains(child->object()->objectName()))
                order << child->object()->objectName();
        return order.join(QLatin1Char(' ')).toStdString();
    };
    // Names of the child widgets of `widget` among `names`, in order.
    const auto widgetOrder = [](QWidget *widget, const QStringList &names) {
        QStringList order;
        for (QObject *child : widget->children())
            if (names.contains(child->objectName()))
                order << child->objectName();
        return order.join(QLatin1Char(' ')).toStdString();
    };
    const QStringList canvasControls{"drawingLayer",     "curtainDepthHandle", "nameTextArea",
                                     "sizeLabelControl", "curtainLeftHandle",  "curtainRightHandle"};
    const QStringList canvasControlsRead{"drawingLayer", "curtainDepthHandle", "sizeLabelControl",
                                         "curtainLeftHandle", "curtainRightHandle"};
    const QStringList windowControls{"stageCanvas", "printTextArea"};

    Plot older; // as an older version saved it: its title still to be put on the stage
    older.converted = false;
    const QString titled = path(QStringLiteral("titled.bnx"));
    Doc::saveAsNew(titled, Doc::writeStreams(older, QStringLiteral("Friday Gig"), 0));

    for (const bool withTitle : {false, true}) {
        SCOPED_TRACE(withTitle ? "an older plot with a title on the command line" : "a plain start");
        stop();
        startBeforeFirstPaint(withTitle ? QStringList{titled} : QStringList{});
        StageWindow &w = stage();
        const auto made = [&w](const char *name) {
            return w.findChildren<QTextEdit *>(QLatin1String(name)).size();
        };
        QTextEdit *titleArea = w.findChild<QTextEdit *>(QStringLiteral("nameTextArea"));
        if (withTitle) {
            ASSERT_NE(titleArea, nullptr) << "the title was typeset before the paint";
            ASSERT_FALSE(Plot::current().items.empty());
            EXPECT_EQ(Plot::current().items.back()->message, QStringLiteral("Friday Gig"));
        }
        settle();
        for (const char *name : {"nameTextArea", "printTextArea"})
            EXPECT_EQ(made(name), 1) << name;
        if (withTitle) {
            EXPECT_EQ(w.findChild<QTextEdit *>(QStringLiteral("nameTextArea")), titleArea) << "made once";
        }
        EXPECT_EQ(widgetOrder(w.stageCanvas, canvasControls),
                  canvasControls.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(accessibleOrder(w.stageCanvas, canvasControls),
                  canvasControlsRead.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(widgetOrder(&w, windowControls), windowControls.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(accessibleOrder(&w, windowControls), windowControls.join(QLatin1Char(' ')).toStdString());
        EXPECT_TRUE(w.nameTextArea->isVisible());
        EXPECT_FALSE(w.printTextArea->isVisible());
    }
}

// The windows keep the look they are laid out for under a desktop theme that is dark and has a
// larger font: every top menu has its place in the stage's menu bar, and texts are dark on the
// light fills that some controls draw whatever the theme.
TEST_F(StartupFlow, ADarkThemeWithALargerFontLeavesTheWindowsAsLaidOut) {
    stop();
    QPalette dark(QColor(0x32, 0x32, 0x32));
    ASSERT_GT(dark.color(QPalette::WindowText).lightness(), 200);
    QApplication::setPalette(dark);
    QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 12));
    start({});
    QMenuBar *bar = stage().menuBar();
    stage().resize(stage().minimumSize());
    settle();
    for (QAction *top : bar->actions()) {
        const QRect place = bar->actionGeometry(top);
        EXPECT_TRUE(!place.isEmpty() && bar->rect().contains(place)) << top->text().toStdString();
    }
    for (QWidget *w : {static_cast<QWidget *>(&stage()), static_cast<QWidget *>(bar)}) {
        EXPECT_LT(w->palette().color(QPalette::WindowText).lightness(), 60);
        EXPECT_GT(w->palette().color(QPalette::Window).lightness(), 200);
    }
}

// Long commands leave no busy cursor behind.
TEST_F(StartupFlow, NoBusyCursorLeftAfterExport) {
    placeUpright(QPoint(300, 200));
    ScriptedDialogs dialogs;
    QTemporaryDir out;
    dialogs.saveFiles.push_back(out.filePath(QStringLiteral("plot.pdf")));
    ASSERT_TRUE(choose(QStringLiteral("ExportAsPDF")));
    EXPECT_TRUE(QFile::exists(out.filePath(QStringLiteral("plot.pdf"))));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(stage().findChild<QProgressDialog *>(), nullptr);
}

// Keyboard users reach the menus with Alt and a letter: the menu opened that way stays open
// while the program brings the menus' enabling up to date for the window in front.
TEST_F(StartupFlow, AltAndALetterOpensATopMenuThatStaysOpen) {
    stage().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&stage()));
    stage().stageCanvas->setFocus();
    settle();
    QMenu *edit = MenuBar::instance().byName(QStringLiteral("EditMenu"))->menu();
    QMenu *mics = MenuBar::instance().byName(QStringLiteral("MicsMenu"))->menu();
    QTest::keyClick(stage().stageCanvas, Qt::Key_E, Qt::AltModifier);
    settle();
    EXPECT_TRUE(edit->isVisible());
    QTest::keyClick(edit, Qt::Key_Escape);
    settle();
    QTest::keyClick(stage().stageCanvas, Qt::Key_M, Qt::AltModifier);
    settle();
    EXPECT_TRUE(mics->isVisible());
    QTest::keyClick(mics, Qt::Key_Escape);
    settle();
}

// An item chosen from a menu is taken back with Escape where it was chosen, over the stage, as
// with the palette's Cancel: the next click on the stage places nothing.
TEST_F(StartupFlow, EscapeOverTheStageTakesBackTheArmedItem) {
    stage().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&stage()));
    for (QWidget *focus : {static_cast<QWidget *>(stage().stageCanvas), static_cast<QWidget *>(&stage())}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        ASSERT_TRUE(choose(QStringLiteral("KeysUprightPiano")));
        ASSERT_TRUE(Document::open().pending.placing);
        const QPoint pointer(300, 200);
        QMouseEvent move(QEvent::MouseMove, QPointF(pointer),
                         stage().stageCanvas->mapToGlobal(QPointF(pointer)), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(stage().stageCanvas, &move);
        settle();
        const auto inkAtPointer = [&] {
            const QImage shown = StageSession::canvasOnScreen(stage());
            int ink = 0;
            for (int y = pointer.y() - 10; y <= pointer.y() + 10; ++y)
                for (int x = pointer.x() - 10; x <= pointer.x() + 10; ++x)
                    ink += StageSession::rgb(shown, x, y) != 0xFFFFFF ? 1 : 0;
            return ink;
        };
        ASSERT_GT(inkAtPointer(), 0) << "the armed piano follows the pointer";
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
        settle();
        EXPECT_FALSE(Document::open().pending.placing);
        EXPECT_EQ(inkAtPointer(), 0) << "the piano still shows at the pointer";
        clickStage(pointer);
        EXPECT_TRUE(Plot::current().items.empty());
    }
}

// A preferences store that another program holds locked through the whole start: the program
// runs on its defaults (the licence is asked again, as nothing says it was accepted), says so
// with the lock as the reason, and leaves the store as it was, so that the next start has the
// user's settings again.
TEST_F(StartupFlow, ALockedPreferencesStoreIsReportedAndTheDefaultsUsed) {
    ASSERT_TRUE(PrefsWrites::writeSettings(true, false, false, false, false, QColor(0, 0, 0)));
    stop();
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(PrefsStore::path()).constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        ScriptedDialogs dialogs;
        PrefsStore::resetForTesting();
        bool asked = false;
        QTimer::singleShot(0, [&] {
            if (auto *w = qobject_cast<LicenceDialog *>(QApplication::activeModalWidget())) {
                asked = true;
                w->acceptButton->click(); // Agree
            }
        });
        start({});
        EXPECT_TRUE(asked);
        ASSERT_TRUE(stage().isVisible());
        EXPECT_FALSE(PrefsStore::prefs().metric) << "the defaults";
        ASSERT_FALSE(dialogs.shown.isEmpty());
        EXPECT_TRUE(
            dialogs.shown[0].startsWith("Your preferences could not be read, so the defaults are used"))
            << dialogs.shown[0].toStdString();
        EXPECT_TRUE(dialogs.shown[0].contains("in use by another program")) << dialogs.shown[0].toStdString();
        stop();
    }
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    PrefsStore::resetForTesting();
    start({});
    EXPECT_TRUE(PrefsStore::prefs().metric) << "the store was left whole";
}

// The store's input-list style and size label are what the first plot starts with; the band's
// height always follows the style of the plot in use. Preferences > Use Sub-Columns over a stored
// "8 Lines per Column", then File > New: the new plot takes the eight lines the store gave the
// first one, and the stage lays it out for their band, not for the sub-columns'.
TEST_F(StartupFlow, TheFirstPlotTakesTheStoredListStyleAndTheBandFollowsThePlot) {
    stop();
    ASSERT_TRUE(PrefsStore::write("inputs", QByteArray("\x01\x00\x00", 3)));
    ASSERT_TRUE(PrefsStore::write("show", QByteArray("\x01", 1)));
    PrefsStore::resetForTesting();
    start({});
    EXPECT_TRUE(Plot::current().listEightLines);
    EXPECT_TRUE(Plot::current().sizeLabelShown);
    EXPECT_EQ(Plot::current().bandHeight(), 125);

    ASSERT_TRUE(choose("MorePreferences"));
    PrefsWindow *prefs = shown<PrefsWindow>();
    ASSERT_NE(prefs, nullptr);
    prefs->buttonsub->click();
    prefs->acceptButton->click();
    settle();
    ASSERT_TRUE(Plot::current().listSubcolumns);
    EXPECT_EQ(Plot::current().bandHeight(), 130);

    ScriptedDialogs dialogs;
    dialogs.answers = {DontSave};
    ASSERT_TRUE(choose("FileNew"));
    EXPECT_TRUE(Plot::current().listEightLines);
    EXPECT_EQ(Plot::current().bandHeight(), 125);
    EXPECT_EQ(stage().drawingLayer->height(), stage().stageCanvas->height() - 125);
}
