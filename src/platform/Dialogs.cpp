/*
 * Asks the user questions and for file names, and holds the calling code until the answer is
 * there. A call through the Dialogs functions first marks a prompt as waiting and keeps the
 * parent's window from being deleted, then hands the request to the current provider, which either
 * runs a Qt dialog in its own event loop or answers at once from a script. The current provider,
 * the icon source, the last folder and the count of waiting prompts are shared by the whole
 * program.
 */
#include "platform/Dialogs.h"
#include "platform/WindowFocus.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>

namespace {

// A folder a dialog can start in: named, and there.
bool existingFolder(const QString &dir) {
    // An empty name has to be ruled out first: QDir takes it for the working directory, which
    // exists.
    return !dir.isEmpty() && QDir(dir).exists();
}
QtDialogs g_default;
DialogProvider *g_current = nullptr;

std::function<QPixmap()> g_icon;
QString g_lastFolder; // the folder of the file last chosen in an export or import dialog

void prepare(QMessageBox &box, QWidget *parent, const QString &text, const QString &informative) {
    if (g_icon) {
        const QPixmap icon = g_icon();
        if (!icon.isNull())
            box.setIconPixmap(icon);
    }
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    if (!informative.isEmpty())
        box.setInformativeText(informative);
    // exec() makes a box modal to the whole program unless it is window modal already, so with a
    // parent the program's unrelated windows stay usable.
    if (parent)
        box.setWindowModality(Qt::WindowModal);
}

void prepare(QFileDialog &dlg, QWidget *parent, const QString &filter) {
    if (parent)
        dlg.setWindowModality(Qt::WindowModal);
    if (!filter.isEmpty())
        dlg.setNameFilter(filter);
}

// The front is copied before it is removed. With answers holding only 1, the first question gets
// 1, the second gets its cancel index, and unanswered becomes 1.
template <class Q> auto pop(Q &queue, int &unanswered, typename Q::value_type fallback) {
    if (queue.empty()) {
        ++unanswered;
        return fallback;
    }
    auto v = queue.front();
    queue.pop_front();
    return v;
}
} // namespace

void QtDialogs::message(QWidget *parent, const QString &text, const QString &informative) {
    QMessageBox box(parent);
    prepare(box, parent, text, informative);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

int QtDialogs::question(QWidget *parent, const QString &text, const QString &informative,
                        const QStringList &buttons, int cancelIndex) {
    QMessageBox box(parent);
    prepare(box, parent, text, informative);
    // Kept in the order of the captions: the box arranges its buttons by role, so their places
    // there do not tell the index.
    QList<QAbstractButton *> made;
    for (int i = 0; i < buttons.size(); ++i) {
        // The cancel test comes first, so the first button can be the cancelling one. For {Cancel,
        // Replace} with cancelIndex 0, Cancel has the reject role and is both the default and
        // Escape's button; Replace is destructive, and choosing it returns 1.
        const auto role = i == cancelIndex ? QMessageBox::RejectRole
                          : i == 0         ? QMessageBox::AcceptRole
                                           : QMessageBox::DestructiveRole;
        QPushButton *b = box.addButton(buttons.at(i), role);
        if (i == 0)
            box.setDefaultButton(b);
        if (i == cancelIndex)
            box.setEscapeButton(b);
        made << b;
    }
    box.exec();
    // A box that ends with none of these buttons clicked gives -1 here, which counts as
    // cancelling.
    const int chosen = int(made.indexOf(box.clickedButton()));
    return chosen >= 0 ? chosen : cancelIndex;
}

QString QtDialogs::getOpenFileName(QWidget *parent, const QString &caption, const QString &filter,
                                   const QString &folder) {
    // Started in a folder that is not there, the dialog would put its name in the file name.
    QFileDialog dlg(parent, caption, existingFolder(folder) ? folder : QDir::homePath());
    prepare(dlg, parent, filter);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().constFirst();
}

QString QtDialogs::getSaveFileName(QWidget *parent, const QString &caption, const QString &suggestedName,
                                   const QString &filter, const QString &defaultSuffix) {
    QFileDialog dlg(parent, caption);
    prepare(dlg, parent, filter);
    Dialogs::prepareSaveDialog(dlg, suggestedName, defaultSuffix);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().constFirst();
}

ScriptedDialogs::ScriptedDialogs() : previous_(Dialogs::setProvider(this)) {}

ScriptedDialogs::~ScriptedDialogs() {
    // setProvider() gave the default provider by its address, while g_current holds nullptr for
    // it; this turns the one back into the other. Scripted providers must end in the reverse order
    // of their making, since each puts back the one it found.
    Dialogs::setProvider(previous_ == &g_default ? nullptr : previous_);
}

void ScriptedDialogs::message(QWidget *, const QString &text, const QString &informative) {
    shown << text;
    details << informative;
}

int ScriptedDialogs::question(QWidget *, const QString &text, const QString &informative, const QStringList &,
                              int cancelIndex) {
    shown << text;
    details << informative;
    return pop(answers, unanswered, cancelIndex);
}

QString ScriptedDialogs::getOpenFileName(QWidget *, const QString &, const QString &, const QString &folder) {
    openFolders << folder;
    return pop(openFiles, unanswered, QString());
}

QString ScriptedDialogs::getSaveFileName(QWidget *, const QString &, const QString &suggestedName,
                                         const QString &, const QString &defaultSuffix) {
    suggestedNames << suggestedName;
    defaultSuffixes << defaultSuffix;
    return pop(saveFiles, unanswered, QString());
}

DialogProvider &Dialogs::provider() {
    return g_current ? *g_current : g_default;
}

DialogProvider *Dialogs::setProvider(DialogProvider *p) {
    // Taken before the change, and not null even when the default provider was in use.
    DialogProvider *old = &provider();
    g_current = p;
    return old;
}

namespace {
// How many of the program's prompts wait for an answer right now.
int g_promptsWaiting = 0;

// Keeps a window alive while a prompt over it waits: the prompt's own event loop delivers the
// window's buttons (an accessibility press reaches them under a window-modal box), and a window
// that deletes itself when closed would otherwise go, with the box it parents and the handler
// still running on it. A close meanwhile only hides the window; it is deleted once the prompt
// is done, when the handler that showed the prompt has returned to its event loop. A deletion
// asked for otherwise meanwhile is put off the same way.
class DeleteDeferral : public QObject {
  public:
    explicit DeleteDeferral(QWidget *window) : window_(window) {
        if (!window)
            return;
        // (a prompt within a prompt over the same window finds this cleared: the outer one
        // finishes the close)
        deletesOnClose_ = window->testAttribute(Qt::WA_DeleteOnClose);
        // Without this a window that was hidden all along would pass for one closed during the
        // prompt.
        shownBefore_ = window->isVisible();
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->installEventFilter(this);
    }
    ~DeleteDeferral() override {
        if (!window_)
            return;
        window_->removeEventFilter(this);
        // A window still shown gets its attribute back. One closed under the prompt is deleted
        // below instead, since its close has already gone by without deleting it.
        const bool closedMeanwhile = deletesOnClose_ && shownBefore_ && !window_->isVisible();
        if (deletesOnClose_ && !closedMeanwhile)
            window_->setAttribute(Qt::WA_DeleteOnClose, true);
        if (closedMeanwhile || deleteAsked_)
            window_->deleteLater();
    }
    DeleteDeferral(const DeleteDeferral &) = delete;
    DeleteDeferral &operator=(const DeleteDeferral &) = delete;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != window_ || event->type() != QEvent::DeferredDelete)
            return false;
        // Swallowing the event cancels that deletion, so it is noted here and asked for again in
        // the destructor.
        deleteAsked_ = true;
        return true;
    }

  private:
    // A plain delete of the window is not held up by the event filter; this then becomes null, and
    // the destructor has nothing to restore.
    QPointer<QWidget> window_;
    bool deletesOnClose_ = false;
    bool shownBefore_ = false;
    bool deleteAsked_ = false;
};

struct Waiting {
    // `parent` may be a control inside the window, but it is the window that closes and would take
    // the control along. The prompts are counted, not just flagged, since one can open while
    // another waits.
    explicit Waiting(QWidget *parent) : held(parent ? parent->window() : nullptr) { ++g_promptsWaiting; }
    ~Waiting() { --g_promptsWaiting; }
    Waiting(const Waiting &) = delete;
    Waiting &operator=(const Waiting &) = delete;
    DeleteDeferral held;
};
} // namespace

bool Dialogs::promptPending() {
    return g_promptsWaiting > 0;
}

// Goes round the provider and the count of waiting prompts: the box appears even while a scripted
// provider is set, and promptPending() does not report it.
void Dialogs::unexpectedError(const QString &what) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Bandlayouter"),
                    QStringLiteral("An unexpected error occurred:"), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(what);
    box.exec();
}

void Dialogs::MsgBox(const QString &text) {
    // Null when no window of the program is active; no window is then held.
    QWidget *parent = QApplication::activeWindow();
    Waiting waiting(parent);
    provider().message(parent, text, {});
}

void Dialogs::message(QWidget *parent, const QString &text, const QString &informative) {
    // Lives until the provider has returned, so the window is held and promptPending() is true for
    // the whole wait.
    Waiting waiting(parent);
    provider().message(parent, text, informative);
}

int Dialogs::question(QWidget *parent, const QString &text, const QString &informative,
                      const QStringList &buttons, int cancelIndex) {
    Waiting waiting(parent);
    return provider().question(parent, text, informative, buttons, cancelIndex);
}

QString Dialogs::getOpenFileName(QWidget *parent, const QString &caption, const QString &filter,
                                 const QString &folder) {
    Waiting waiting(parent);
    return provider().getOpenFileName(parent, caption, filter, folder);
}

QString Dialogs::startFolder(const QString &documentFile) {
    // Tested at each call, since the folder may have gone since it was remembered.
    if (existingFolder(g_lastFolder))
        return g_lastFolder;
    if (!documentFile.isEmpty()) {
        const QString dir = QFileInfo(documentFile).absolutePath();
        if (existingFolder(dir))
            return dir;
    }
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return existingFolder(desktop) ? desktop : QDir::homePath();
}

QString Dialogs::documentsFolder() {
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return existingFolder(docs) ? docs : QDir::homePath();
}

void Dialogs::rememberFolder(const QString &chosenFile) {
    // The empty result of a cancelled dialog leaves the remembered folder as it is.
    if (!chosenFile.isEmpty())
        g_lastFolder = QFileInfo(chosenFile).absolutePath();
}

void Dialogs::forgetFolder() {
    g_lastFolder.clear();
}

QString Dialogs::getSaveFileName(QWidget *parent, const QString &caption, const QString &suggestedName,
                                 const QString &filter, const QString &defaultSuffix) {
    Waiting waiting(parent);
    return provider().getSaveFileName(parent, caption, suggestedName, filter, defaultSuffix);
}

void Dialogs::prepareSaveDialog(QFileDialog &dlg, const QString &suggestedName,
                                const QString &defaultSuffix) {
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, false);
    // Set before the name, so the dialog's own replace question is about the name it returns.
    dlg.setDefaultSuffix(defaultSuffix);
    if (!suggestedName.isEmpty())
        dlg.selectFile(suggestedName);
}

QString Dialogs::withExtension(const QString &path, const QStringList &extensions) {
    // With {".pdf"}, Plan.PDF stays as it is, while Plan and Plan.v2 become Plan.pdf and
    // Plan.v2.pdf.
    for (const QString &ext : extensions)
        if (path.endsWith(ext, Qt::CaseInsensitive))
            return path;
    return extensions.isEmpty() ? path : path + extensions.first();
}

QString Dialogs::chooseSaveFile(QWidget *parent, const QString &caption, const QString &suggestedName,
                                const QString &filter, const QStringList &extensions) {
    // The dialog wants the suffix without its dot: .pdf becomes pdf.
    const QString suffix = extensions.isEmpty() ? QString() : extensions.first().mid(1);
    const QString chosen = getSaveFileName(parent, caption, suggestedName, filter, suffix);
    if (chosen.isEmpty())
        return {};
    // Both names are compared as absolute paths, so that only an added extension makes them
    // differ. If the dialog returned /a/Plan, path is /a/Plan.pdf and the user is asked when that
    // file exists; if it returned /a/Plan.pdf, no second question follows.
    const QString path = QFileInfo(withExtension(chosen, extensions)).absoluteFilePath();
    // A dialog that returned the name as typed asked about that name, not this one.
    if (path != QFileInfo(chosen).absoluteFilePath() && QFileInfo::exists(path)) {
        const QFileInfo info(path);
        // Cancel is both the first button and the cancel index, so Return as well as Escape keeps
        // the existing file.
        const int answer = question(
            parent,
            QStringLiteral("\u201C%1\u201D already exists. Do you want to replace it?").arg(info.fileName()),
            QStringLiteral(
                "A file with this name already exists in \u201C%1\u201D. Replacing it overwrites its "
                "contents.")
                .arg(QDir::toNativeSeparators(info.absolutePath())),
            {QStringLiteral("Cancel"), QStringLiteral("Replace")}, 0);
        if (answer != 1)
            return {};
    }
    return path;
}

void Dialogs::setIconProvider(std::function<QPixmap()> icon) {
    // An empty function takes the picture away again, as prepare() tests for one.
    g_icon = std::move(icon);
}

bool Dialogs::confirmLoss(QWidget &window, QWidget *keysBack, const QString &text, const QString &informative,
                          const QString &action) {
    // The answer is kept while the keys are handed back, which has to wait until the box is gone.
    // A window closed under the box still exists at that point, as its deletion waits for the
    // event loop.
    const bool yes = question(&window, text, informative, {QStringLiteral("Cancel"), action}, 0) == 1;
    WindowFocus::takeKeys(window, keysBack);
    return yes;
}
