// The install check's helper, built with the program's own libraries:
//   install_probe plot <path>     saves a plot through File > Save As and quits, as a user does
//   install_probe prefs <path>    writes a preferences store (an SQLite file that is no plot)
//   install_probe mime <path>...  prints the MIME type the desktop's database gives each file
#include "app/App.h"
#include "menus/MenuBar.h"
#include "platform/Dialogs.h"
#include "platform/VirtualVolume.h"
#include "program/InstallHooks.h"
#include "program/Program.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <cstdio>

namespace {

int savePlot(const QString &path) {
    QTemporaryDir config; // never the user's own preferences
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    installHooks(); // as the program's start installs them, once
    std::unique_ptr<App> app = Program::create_app();
    StageWindow::instance(Document::open()).plot.nameOnStage = QStringLiteral("Install check");
    {
        ScriptedDialogs dialogs;
        dialogs.saveFiles.push_back(path);
        MenuBar::instance().byName(QStringLiteral("FileSaveAs"))->action()->trigger();
        QApplication::processEvents();
        // File > Quit ends the program as a user ends it; should the plot have stayed unsaved,
        // its question is answered Don't Save, so that the file alone decides the answer.
        dialogs.answers.push_back(2);
        MenuBar::instance().byName(QStringLiteral("FileQuit"))->action()->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QString &shown : dialogs.shown)
            std::fprintf(stderr, "install_probe: %s\n", qPrintable(shown));
    }
    const bool closed = StageWindow::existing() == nullptr;
    if (!closed)
        std::fprintf(stderr, "install_probe: File > Quit left the stage window open\n");
    app.reset();
    MenuBar::release();
    return closed && QFile::exists(path) ? 0 : 1;
}

int writePrefs(const QString &path) {
    try {
        VirtualVolume::create(path, VirtualVolume::Kind::Preferences).write(QStringLiteral("probe"), "x");
    } catch (const VolumeError &e) {
        std::fprintf(stderr, "install_probe: %s\n", e.what());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bandlayouter"));
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args[1] == QLatin1String("plot"))
        return savePlot(args[2]);
    if (args.size() == 3 && args[1] == QLatin1String("prefs"))
        return writePrefs(args[2]);
    if (args.size() >= 3 && args[1] == QLatin1String("mime")) {
        const QMimeDatabase db;
        for (int i = 2; i < args.size(); ++i)
            std::printf("%s\n", qPrintable(db.mimeTypeForFile(args[i]).name()));
        return 0;
    }
    std::fprintf(stderr, "usage: install_probe plot|prefs <path> | mime <path>...\n");
    return 2;
}
