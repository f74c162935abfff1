// Start-up and shutdown: the order in which the application object, the menu bar and its
// handlers, the stage window and the application's Open event come into being, and the
// order in which they go at the end. This folder composes the program: it alone reaches every
// other, and nothing below it calls into it except through what it hands down when it starts.
#include "program/Program.h"

#include "app/App.h"
#include "app/Document.h"

#include "dialogs/CloseCheck.h"
#include "dialogs/DocumentPrompts.h"
#include "document/PlotState.h"

#include "app/StageView.h"
#include "dialogs/IconBox.h"
#include "dialogs/LibraryChoices.h"
#include "dialogs/LicenceDialog.h"
#include "dialogs/PrefsWindow.h"
#include "dialogs/ProgramSession.h"
#include "insert/InsertCommands.h"
#include "library/PrefsMessages.h"
#include "library/UserLibrary.h"
#include "menus/CommandDispatch.h"
#include "menus/EnableStateNow.h"
#include "menus/MenuBar.h"
#include "menus/RecentItemsMenuItem.h"
#include "platform/CanvasWindow.h"
#include "platform/Dialogs.h"
#include "platform/Dispatch.h"
#include "platform/FileNames.h"
#include "platform/FirstPaint.h"
#include "platform/Hook.h"
#include "platform/Look.h"
#include "plot/EditHistory.h"
#include "plot/Plot.h"
#include "program/AppEvents.h"
#include "program/CommandLine.h"
#include "program/DocumentFiles.h"
#include "program/FileCommands.h"
#include "program/InstallHooks.h"
#include "program/LibraryEntryMenus.h"
#include "program/OutputCommands.h"
#include "program/StageProgramHooks.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
bool existsOnDisk(const QString &path) {
    struct stat st {};
    return ::stat(FileNames::encode(path).constData(), &st) == 0;
}

// Starts another copy of the program for `path`, passing its name as the very bytes it has.
// The copy is detached the usual way (a child that starts it and ends at once), so it
// outlives this one and never stays behind as a zombie.
bool startCopyFor(const QString &path) {
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    const QByteArray file = FileNames::encode(path);
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        ::setsid();
        if (::fork() == 0) {
            char *const args[] = {const_cast<char *>(program.constData()),
                                  const_cast<char *>(file.constData()), nullptr};
            ::execv(program.constData(), args);
        }
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void releaseModuleState(Plot *plot) {
    Document::open().pending.pick_name.clear();
    if (plot) {
        plot->items.clear();
        plot->listText.clear();
        plot->listWritten.clear();
        plot->name.clear();
    }
    Document::open().pending.pick_pic = Picture();
    UserLibrary::current().stagePictures.assign(1, Picture());
}
} // namespace

namespace {
// What the folders below the program ask of the application object, installed once per process:
// every hook reaches the application object of the moment (App::instance()), so the ones made
// after the first answer through the same hooks.
void installApplicationHooks() {
    static Once once;
    if (!once.first())
        return;
    FileCommands::bind();
    LibraryEntryMenus::install();
    LibraryChoices::bind(Document::open(), UserLibrary::current());
    // The import commands start their file dialogs at the document's file and keep what they
    // import with the application object's imports.
    ProgramSession::install([]() -> std::optional<ProgramSession::Session> {
        App *a = App::instance();
        if (!a)
            return std::nullopt;
        return ProgramSession::Session{a->document.file(), a->imports, a->impname};
    });
    // Print and Export reach their menu items as every window command does.
    OutputCommands::setBinder(CommandDispatch::bindWindow);
    CommandDispatch::setAppEnabler([] {
        if (App *a = App::instance())
            AppEvents::enableMenuItems(*a);
    });
    installStageProgramHooks();
    CloseCheck::install({[] {
                             App *a = App::instance();
                             const bool reverting = a && a->revert;
                             if (reverting)
                                 a->revert = false;
                             return reverting;
                         },
                         [] {
                             const App *a = App::instance();
                             return a ? a->document.fileName() : QString();
                         },
                         [] {
                             App *a = App::instance();
                             return a && DocumentFiles::preparetosave(*a);
                         },
                         [] {
                             App *a = App::instance();
                             if (!a)
                                 return;
                             a->quitting = false;
                             if (a->close_me) {
                                 a->cancel_open = true;
                                 a->close_me = false;
                             }
                         }});
    PlotState::connectProgram(
        {[] { return App::instance() != nullptr; }, [] { return CommandDispatch::commandRunning(); },
         [] { CommandDispatch::requestEnable(); },
         [] {
             const App *a = App::instance();
             return a && a->readingDocument;
         },
         []() -> QObject * { return CanvasWindow::widgetOf(StageView::existing()); },
         [] { return QApplication::activeModalWidget() != nullptr; },
         [](QObject &window) { return static_cast<QWidget &>(window).isWindowModified(); },
         [](QObject &window, bool changed) { static_cast<QWidget &>(window).setWindowModified(changed); }});
    CommandDispatch::setSettle([] { PlotState::settleCommand(); });
    setRevertible([] {
        const App *a = App::instance();
        return a && a->beensaved && a->document.file() && FileNames::isFile(*a->document.file());
    });
    PlotState::installSettleNet();
    LicenceDialog::setOnAgree([] {
        if (App *a = App::instance())
            a->agreed = true;
    });
    PrefsWindow::setRecentLimit({[] {
                                     const App *a = App::instance();
                                     return a ? a->recentlimit : 0;
                                 },
                                 [](std::int32_t limit) {
                                     if (App *a = App::instance()) {
                                         a->applyRecentLimit(limit);
                                         PrefsMessages::tellSetAside();
                                     }
                                 }});
    CommandDispatch::setQuitAction([] {
        if (App *a = App::instance())
            FileCommands::quitProgram(*a);
    });
}
} // namespace

// The application object with its commands bound, the menus' enabling pass and quit handed the
// application's, and the end of every user action settling the plot.
std::unique_ptr<App> Program::create_app() {
    // A new application object starts on the open document with no file, as the program does.
    Document &document = Document::open();
    document.dropFile();
    std::unique_ptr<App> app(new App(document));
    // The library's lists are the store's, which do_prefs reads: nothing of an earlier
    // application object's stays.
    UserLibrary::current() = UserLibrary();
    installApplicationHooks();
    // The File menu's Open Recent shows the list as it changes (once the menus below the bar's
    // top menus are built); an entry chosen opens its file.
    QObject::connect(app.get(), &App::recentsChanged, app.get(), [] {
        MenuBar::instance().whenComplete([] {
            App *a = App::instance();
            if (MenuItem *submenu = a ? MenuBar::instance().openRecentMenu() : nullptr)
                showRecentFiles(*submenu, a->recentPaths(),
                                [a](const QString &path) { AppEvents::openDocument(*a, path); });
        });
    });
    return app;
}

// A document path on the command line is how a Linux desktop hands a file to a program:
// it arrives as the open-document event, after the Open event. No other options. The names
// are taken as the bytes they are (Qt's own decoding would lose a name that is not UTF-8),
// and made absolute here, against the folder the program was started in.
QStringList Program::documentArguments(int argc, char **argv) {
    QStringList docs;
    for (int i = 1; i < argc; ++i) {
        const QString arg = FileNames::decode(QByteArray(argv[i]));
        if (!arg.startsWith(QLatin1Char('-')) || existsOnDisk(arg))
            docs.append(FileNames::absolute(arg));
    }
    return docs;
}

std::unique_ptr<App> Program::boot() {
    std::unique_ptr<App> app;
    Look::apply();
    Dispatch::guardedVoid([&] {
        installHooks();
        // The stage window shows the top menus at first; the rest is built after its first paint.
        MenuBar::instanceTopsFirst();
        app = create_app();
        installInsertCommands(Document::open());
        Dialogs::setIconProvider([] { return IconBox::picture(); });
    });
    return app;
}

void Program::startUp(App &app, const QStringList &documents) {
    Dispatch::guardedVoid([&app] { AppEvents::open(app); });
    if (!app.agreed)
        return;
    Dispatch::guardedVoid([] { StageView::instance(); });
    // The menus below the top ones are built right after the stage's first paint, queued ahead of
    // the work that waits for it (and sooner, on the first input, when one comes first).
    if (StageView *w = StageView::existing())
        FirstPaint::after(&CanvasWindow::of(*w).canvas(),
                          [] { Dispatch::guardedVoid([] { MenuBar::completeMenus(); }); });
    else
        MenuBar::completeMenus();
    for (const QString &doc : documents)
        Dispatch::guardedVoid([&] { AppEvents::openDocument(app, FileNames::absolute(doc)); });
}

void Program::shutDown(std::unique_ptr<App> app) {
    Plot *plot = app ? &app->document.plot : nullptr;
    if (app)
        Dispatch::guardedVoid([&] { AppEvents::close(*app); });
    StageView::release();
    // Windows already closed go before the application object they may still reach.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app.reset();
    MenuBar::release();
    releaseModuleState(plot);
}

int Program::run(int argc, char **argv) {
    // Answered on the terminal before the application object, which needs a display.
    if (const std::optional<int> answered = CommandLine::answerOnTerminal(argc, argv))
        return *answered;
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bandlayouter"));
    // Window titles end in the program's name, as desktops show them.
    QApplication::setApplicationDisplayName(QStringLiteral("Bandlayouter"));
    QApplication::setApplicationVersion(QString::fromLatin1(CommandLine::kVersion));
    // Lets the desktop match the windows to the installed entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("org.bandlayouter.Bandlayouter"));
    // The program decides when to quit: when the stage window has closed (not for a revert
    // or a document opened over the plot), or by File > Quit.
    QApplication::setQuitOnLastWindowClosed(false);
    Dispatch::setReporter(Dialogs::unexpectedError);
#ifdef NDEBUG
    // Every edit records itself: the end of an action looks at the plot only when one did. A
    // debug build still looks every time, and says where an edit did not.
    PlotState::checkEdits(false);
#endif

    std::unique_ptr<App> app = boot();
    if (!app)
        return 1;
    // QApplication has taken its own options out of argv.
    QStringList docs = documentArguments(argc, argv);
    // One copy of the program shows one plot. A desktop hands every file of a selection to one
    // start (the desktop entry's %F), so each plot after the first gets a copy of its own.
    for (const QString &path : docs.mid(1)) {
        if (!startCopyFor(path))
            std::fprintf(stderr, "bandlayouter: could not start another copy for %s\n",
                         FileNames::encode(path).constData());
    }
    docs = docs.mid(0, 1);
    QTimer::singleShot(0, &qapp, [&] { startUp(*app, docs); });
    const int status = QApplication::exec();
    shutDown(std::move(app));
    return status;
}
