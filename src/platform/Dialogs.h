#pragma once
// Message boxes and file dialogs go through one provider, so that tests can answer
// them from a script. The default provider shows QMessageBox and QFileDialog, window-
// modal over `parent` when one is given; message texts are shown as plain text, so a
// file name can never be taken for markup.
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

class QFileDialog;
class QWidget;

class DialogProvider {
  public:
    virtual ~DialogProvider() = default;
    virtual void message(QWidget *parent, const QString &text, const QString &informative) = 0;
    // Shows the buttons with the given captions (the first is the default) and returns the
    // index of the one chosen; closing the box chooses `cancelIndex`.
    virtual int question(QWidget *parent, const QString &text, const QString &informative,
                         const QStringList &buttons, int cancelIndex) = 0;
    // The chosen file's path, or empty when cancelled; the dialog starts in `folder` when given.
    virtual QString getOpenFileName(QWidget *parent, const QString &caption, const QString &filter,
                                    const QString &folder) = 0;
    // A name typed without an extension gets `defaultSuffix` (no dot; empty: none) before the
    // dialog asks whether to replace an existing file of that name.
    virtual QString getSaveFileName(QWidget *parent, const QString &caption, const QString &suggestedName,
                                    const QString &filter, const QString &defaultSuffix) = 0;
};

class QtDialogs : public DialogProvider {
  public:
    void message(QWidget *parent, const QString &text, const QString &informative) override;
    int question(QWidget *parent, const QString &text, const QString &informative, const QStringList &buttons,
                 int cancelIndex) override;
    QString getOpenFileName(QWidget *parent, const QString &caption, const QString &filter,
                            const QString &folder) override;
    QString getSaveFileName(QWidget *parent, const QString &caption, const QString &suggestedName,
                            const QString &filter, const QString &defaultSuffix) override;
};

// Answers dialogs from queues and records what was shown. An empty queue answers
// "cancel" (the cancel index, or no file) and counts the dialog in `unanswered`. A save
// path comes back exactly as scripted, as from a dialog that adds no extension itself.
// While it lives it is the current provider; the previous one comes back after it.
class ScriptedDialogs : public DialogProvider {
  public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    std::deque<int> answers;       // button indexes for question()
    std::deque<QString> openFiles; // paths for getOpenFileName()
    std::deque<QString> saveFiles; // paths for getSaveFileName()

    QStringList shown;           // the text of every message and question, in order
    QStringList details;         // the informative text of each, in the same order
    QStringList suggestedNames;  // every suggestedName given to getSaveFileName()
    QStringList defaultSuffixes; // every defaultSuffix given to getSaveFileName()
    QStringList openFolders;     // every folder given to getOpenFileName()
    int unanswered = 0;

    void message(QWidget *parent, const QString &text, const QString &informative) override;
    int question(QWidget *parent, const QString &text, const QString &informative, const QStringList &buttons,
                 int cancelIndex) override;
    QString getOpenFileName(QWidget *parent, const QString &caption, const QString &filter,
                            const QString &folder) override;
    QString getSaveFileName(QWidget *parent, const QString &caption, const QString &suggestedName,
                            const QString &filter, const QString &defaultSuffix) override;

  private:
    DialogProvider *previous_;
};

namespace Dialogs {
DialogProvider &provider();
// The picture the program's message boxes show beside their text (the logo box).
void setIconProvider(std::function<QPixmap()> icon);
// Makes `p` the current provider (nullptr: the default one). Returns the previous one.
DialogProvider *setProvider(DialogProvider *p);

// A prompt of the program's waits for its answer: commands reached meanwhile (a shortcut, a
// screen reader's interface) do nothing, as the menus it covers do.
bool promptPending();

void MsgBox(const QString &text);
// The program's report of an exception that escaped a command (see Dispatch::setReporter).
void unexpectedError(const QString &what);
void message(QWidget *parent, const QString &text, const QString &informative = {});
int question(QWidget *parent, const QString &text, const QString &informative, const QStringList &buttons,
             int cancelIndex);
// Asks before something the user made is lost: Cancel (the default, and Escape's) or `action`;
// true for `action`. However the box goes, the window manager may hand the keys to another
// window: they come back to `keysBack` in `window`, where the user was working.
bool confirmLoss(QWidget &window, QWidget *keysBack, const QString &text, const QString &informative,
                 const QString &action);
QString getOpenFileName(QWidget *parent, const QString &caption, const QString &filter,
                        const QString &folder = {});
QString getSaveFileName(QWidget *parent, const QString &caption, const QString &suggestedName,
                        const QString &filter, const QString &defaultSuffix = {});

// The Save dialog for a file of one kind, whose extensions are `extensions` (with their dots,
// the first for new names). The dialog adds the first to a name typed without an extension;
// a name that still ends in none of them gets it here, and when a file of that name exists
// the user is asked before it is replaced. Empty when cancelled or not to be replaced.
QString chooseSaveFile(QWidget *parent, const QString &caption, const QString &suggestedName,
                       const QString &filter, const QStringList &extensions);
// The name with extensions.first() added when it ends in none of `extensions` (case ignored).
QString withExtension(const QString &path, const QStringList &extensions);

// Sets up a save dialog: save mode, the suggested name, the default suffix, and the question
// before an existing file is replaced.
void prepareSaveDialog(QFileDialog &dlg, const QString &suggestedName, const QString &defaultSuffix);

// The folder an export or import dialog starts in: the folder of the file last chosen in one
// of them, else the folder of `documentFile` (the plot's file, when it has one), else the
// user's Desktop, else their home folder. Only folders that exist are offered.
QString startFolder(const QString &documentFile = {});
// Where plots are opened and saved when the plot in use has no folder of its own: the user's
// Documents folder, or their home folder when there is none (a dialog started in a folder that
// does not exist would offer its name as the file name).
QString documentsFolder();
// Records the folder of a file the user chose, for the next dialog.
void rememberFolder(const QString &chosenFile);
// Forgets the folder last chosen (tests start from none).
void forgetFolder();
} // namespace Dialogs
