#pragma once
// The one application object: the open document's identity, the Open Recent list, the user
// library lists, the grid input list, the view dictionary, preference mirrors and the flags
// with which windows coordinate opening, closing and reverting. Its events, File commands,
// start-up and shutdown compose the whole program and are defined in src/program; reading and
// saving documents in src/document; the user library's lists are library/UserLibrary.
#include "platform/Picture.h"
#include "platform/VirtualVolume.h"
#include "plot/Plot.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Doc {
struct OpenedDocument;
}
class ViewDictionary;
class ViewLoader;
class instrument;

class App : public QObject {
    Q_OBJECT
  public:
    // Runs `run` once, queued behind the first paint of `watched`, or after a second when no
    // paint comes (a window that is never exposed): what the first sight of the stage does not
    // need waits for it.
    static void afterFirstPaint(QWidget *watched, std::function<void()> run);

    // The application object; nullptr before it is created.
    static App *instance();
    // Creates the application object with its commands bound (start-up step 7); the caller
    // owns it for the run.
    static std::unique_ptr<App> create_app();
    ~App() override;

    // ---- Events ----
    void Event_Open();
    void Event_OpenDocument(const QString &path);
    // Closes the plot in use (asking to save it, unless reverting) and reads `path` into a new
    // stage window; false when the file was refused or the user kept the plot.
    bool openDocument(const QString &path, bool reverting);
    // Closes the stage window and its plot (asking to save a changed plot, unless reverting)
    // while the program goes on; false when the user kept the plot. True with no window.
    bool closePlotInUse(bool reverting);
    void Event_Close();
    void Event_EnableMenuItems();

    // ---- Menu commands ----
    bool FileSave_Action();
    bool FileNew_Action();
    bool FileOpen_Action();
    bool FileQuit_Action();
    bool FileSaveAs_Action();
    bool HelpDocumentation_Action();
    bool MorePreferences_Action();
    bool FileReverttoSaved_Action();
    bool AppleAbout_Action();
    bool OpenRecentClear_Action();

    // ---- Documents (writing and reading live in src/document) ----
    // Reads passfold into a fresh plot; false (with the user told why) when it could not be
    // read, leaving the stage, the identity and Open Recent as they were.
    bool readfile();
    // A document already opened and parsed for passfold, which readfile takes instead of
    // reading the file again (the open-document road checks a file before closing the plot).
    std::shared_ptr<Doc::OpenedDocument> preparedDoc;
    // Opens and parses a document file, with the wait cursor and, for a read that runs long,
    // a dialog naming the file. Throws Doc::DocumentError when it cannot be read.
    static std::shared_ptr<Doc::OpenedDocument> readDocumentFile(const QString &path);
    void preparetosave();

    // ---- The preferences store read at start-up ----
    void do_prefs();
    // The same from a store already open (start-up reads Open Recent through the same opening).
    void do_prefs(VirtualVolume &store);

    // ---- Open Recent ----
    void setRecentitemslimit(std::int32_t value);
    // The limit chosen in Preferences: applied to the list at once and kept in the store.
    bool applyRecentLimit(std::int32_t limit);
    // The Open Recent list and its limit as the store holds them (read at start-up); with no
    // store, the list starts empty at the default limit.
    void loadRecents(VirtualVolume *store);
    static std::int32_t recentLimitFrom(const std::optional<QByteArray> &bytes);
    std::int32_t Recentitemslimit() const { return plimit; }
    void setRecentItemsData(const QByteArray &data);
    static QStringList recentPathsIn(const QByteArray &data); // newest first
    void keepOtherCopiesRecents();
    QByteArray RecentItemsData() const;
    void Do_recent(const QString &path);
    static bool equals(const QString &a, const QString &b);
    const QStringList &recentPaths() const { return recents_; } // top first

    // Runs the start-up that follows the event loop's start, and the shutdown after it.
    static int run(int argc, char **argv);
    // The steps of a run, for run() and for tests that drive the whole program: the application
    // object with its menu bar and commands; then, once the event loop runs, the Open event, the
    // stage window and the documents given; at the end, the Close event and the windows' release.
    static std::unique_ptr<App> boot();
    // The documents named on the command line (argv as QApplication left it), absolute, each
    // name kept as the bytes it is even where they are not UTF-8.
    static QStringList documentArguments(int argc, char **argv);
    void startUp(const QStringList &documents);
    static void shutDown(std::unique_ptr<App> app);
    // File > Quit's own action: the stage window closes (asking to save) and the loop ends.
    void quitProgram();

    // ---- Properties ----
    QString FileName;
    bool saved = false;
    std::unique_ptr<VirtualVolume> vv;
    std::optional<QString> passfold;        // the document file, absent when none
    QStringList impname{QString()};
    bool starting = false;
    std::vector<Picture> imports = std::vector<Picture>(1);
    bool revert = false;
    std::int32_t recentlimit = 0;
    bool beensaved = false;
    bool agreed = false;
    bool close_me = false;
    bool closing = false;
    bool cancel_open = false;
    bool L2S = true;

    // The plot open (the stage window shows it; the reader and writer fill and write it).
    Plot &plot;

  signals:
    // The Open Recent list changed: the File menu shows it again.
    void recentsChanged();

  protected:
    explicit App(Plot &open);

    bool saveas = false;
    QString f_path;
    std::int32_t plimit = 0;

    void saveonce();
    // False when the user keeps a file another program changed, and nothing is written.
    bool savemore();

    friend struct AppTestAccess;

  private:
    bool cutToLimit();
    void bindHandlers();
    void startLoading();
    void startLoadingAfterFirstPaint(QWidget *stage);
    void stopLoading();
    std::unique_ptr<ViewDictionary> dictionary_;
    std::unique_ptr<ViewLoader> loader_;
    bool loadingStopped_ = false; // quitting: a start still queued does nothing
    QStringList recentsAsLoaded_; // Open Recent as the store held it at the start
    QStringList recents_;         // Open Recent, newest first (absolute paths)
};

// The application object, as the program's code reaches it (throws when there is none).
App &theApp();
