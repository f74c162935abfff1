#pragma once
// The one application object: the open document's identity, the Open Recent list, the user
// library lists, the grid input list, the view dictionary, preference mirrors and the flags
// with which windows coordinate opening, closing and reverting. The application's events, File
// commands, start-up and shutdown compose the whole program around it and are the program's
// (src/program); the user library's lists are library/UserLibrary.
#include "app/Document.h"
#include "platform/Picture.h"
#include "platform/VirtualVolume.h"
#include "plot/Plot.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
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
class StageItem;

class App : public QObject {
    Q_OBJECT
  public:
    // The application object; nullptr before it is created.
    static App *instance();
    // The program makes it (Program::create_app) over the document open, and owns it for the run.
    explicit App(Document &open);
    ~App() override;

    // Open Recent's Clear command.
    bool clearOpenRecent();

    // A document already opened and parsed for the file being opened, which the document read takes instead
    // of reading the file again (the open-document road checks a file before closing the plot).
    std::shared_ptr<Doc::OpenedDocument> preparedDoc;

    // ---- The view dictionary and its loading threads ----
    // The dictionary made empty and put in use (the Open event).
    void makeViewDictionary();
    // The threads that fill it start (the program starts them once the stage has been painted:
    // they compete with its first paint for the processor), and stop for good.
    void startLoading();
    void stopLoading();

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

    // ---- Properties ----
    bool saved = false;
    std::unique_ptr<VirtualVolume> vv;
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
    // A quit is under way (Quit chosen, the plot saved or given up as it closes; a cancelled
    // close clears it): the free-text list window closes rather than hides, and no window takes
    // the keys back for the stage.
    bool quitting = false;
    // A document is being read into the plot (set by the read for its whole length): what the
    // read lays out is the plot as stored, not the user's edit.
    bool readingDocument = false;
    bool L2S = true;

    // The document open: its plot, history and file.
    Document &document;

  signals:
    // The Open Recent list changed: the File menu shows it again.
    void recentsChanged();

  private:
    std::int32_t plimit = 0;
    bool cutToLimit();
    std::unique_ptr<ViewDictionary> dictionary_;
    std::unique_ptr<ViewLoader> loader_;
    bool loadingStopped_ = false; // quitting: a start still queued does nothing
    QStringList recentsAsLoaded_; // Open Recent as the store held it at the start
    QStringList recents_;         // Open Recent, newest first (absolute paths)
};

// The application object, as the program's code reaches it (throws when there is none).
App &theApp();
