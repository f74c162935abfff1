#include "document/PlotState.h"

#include "app/App.h"
#include "app/Globals.h"
#include "document/PlotCapture.h"
#include "document/model/write_streams.h"
#include "menus/CommandDispatch.h"
#include "platform/BinaryStream.h"
#include "platform/FileStamp.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <optional>

namespace PlotState {

namespace {

struct State {
    QPointer<StageWindow> owner;        // the window the baseline belongs to
    std::optional<QByteArray> saved;    // none: changed whatever it holds (a converted read)
    QByteArray afterMove;             // the plot as the last Undo or Redo left it
    int movesSeen = -1;               // the history's count of Undos and Redos then
    bool settling = false;
    bool settleQueued = false;
    QHash<qint64, QByteArray> pixelHashes; // QImage::cacheKey -> hash of its pixels
};

State &state() {
    static State s;
    return s;
}

QByteArray pixelHash(const QImage &image) {
    State &s = state();
    const qint64 key = image.cacheKey();
    if (const auto it = s.pixelHashes.constFind(key); it != s.pixelHashes.constEnd())
        return *it;
    QCryptographicHash h(QCryptographicHash::Md5);
    const QByteArray head = QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()) + ':' +
                            QByteArray::number(int(image.format()));
    h.addData(head);
    for (int y = 0; y < image.height(); ++y)
        h.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)),
                                 qsizetype(image.width()) * image.depth() / 8));
    // Pictures come and go with edits; the cache is only a shortcut, so it starts over rather
    // than grow without bound.
    if (s.pixelHashes.size() > 20000)
        s.pixelHashes.clear();
    const QByteArray result = h.result();
    s.pixelHashes.insert(key, result);
    return result;
}

// A picture as the digest sees it: present or not, then its pixels' hash.
void writePictureHash(BinaryStream &s, const Picture &picture) {
    if (picture.isNull()) {
        s.WriteInt32(0);
        return;
    }
    s.WriteInt32(1);
    s.Write(pixelHash(picture.image()));
}

// The list text as the digest sees it: the length of its UTF-8 bytes, then a hash of them.
// A list may run to megabytes and every digest takes it, while it changes far less often: the
// hash is kept with the text it was taken of. That copy shares the text's characters and so
// keeps them from being changed in place: the same characters again are the same text, and
// cost neither an encoding nor a hash.
struct ListHash {
    QString text;
    std::int32_t bytes = 0;
    QByteArray hash;
};

void writeListHash(BinaryStream &s, const QString &text) {
    static ListHash last;
    const bool same =
        !last.hash.isEmpty() &&
        ((text.constData() == last.text.constData() && text.size() == last.text.size()) || text == last.text);
    if (!same) {
        const QByteArray utf8 = text.toUtf8();
        last = {text, std::int32_t(utf8.size()), FileStamp::hashOf(utf8)};
    }
    s.WriteInt32(last.bytes);
    s.Write(last.hash);
}

// The baseline of a stage window that no save or open has set: the plot it starts with.
void adopt(StageWindow &w) {
    State &s = state();
    if (s.owner == &w)
        return;
    s.owner = &w;
    if (App *app = App::instance())
        s.saved = digest(w, *app);
}

bool mayRecordNow() {
    if (G.loading_doc || CommandDispatch::commandRunning() || QApplication::activeModalWidget() ||
        QGuiApplication::mouseButtons() != Qt::NoButton)
        return false;
    return true;
}

} // namespace

QByteArray digest(const StageWindow &w, App &app) {
    const Doc::PlotModel plot = Doc::capturePlot(w, app, w.name1);
    QCryptographicHash h(QCryptographicHash::Md5);
    for (const auto &[name, bytes] : Doc::writeStreams(plot, {writePictureHash, writeListHash})) {
        h.addData(name.toUtf8());
        const std::int32_t size = std::int32_t(bytes.size());
        h.addData(QByteArrayView(reinterpret_cast<const char *>(&size), sizeof size));
        h.addData(bytes);
    }
    return h.result();
}

void markSaved() {
    StageWindow *w = StageWindow::existing();
    App *app = App::instance();
    if (!w || !app)
        return;
    State &s = state();
    s.owner = w;
    s.saved = digest(*w, *app);
    settle();
}

void markConverted() {
    State &s = state();
    s.owner = StageWindow::existing();
    s.saved.reset();
    settle();
}

bool changed() {
    StageWindow *w = StageWindow::existing();
    App *app = App::instance();
    if (!w || !app)
        return false;
    adopt(*w);
    const State &s = state();
    return !s.saved || *s.saved != digest(*w, *app);
}

void settle() {
    State &s = state();
    StageWindow *w = StageWindow::existing();
    App *app = App::instance();
    if (s.settling || !w || !app || !mayRecordNow())
        return;
    s.settling = true;
    struct Done {
        ~Done() { state().settling = false; }
    } done;
    adopt(*w);
    const QByteArray now = digest(*w, *app);
    // A new action ends what Redo could bring back: Redo goes on only from the plot as the last
    // Undo or Redo left it.
    EditHistory &history = w->history;
    if (history.moves != s.movesSeen) {
        s.movesSeen = history.moves;
        s.afterMove = now;
    } else if (now != s.afterMove && !history.redo.empty()) {
        history.redo.clear();
        w->suspect.clear();
    }
    const bool isChanged = !s.saved || *s.saved != now;
    if (w->isWindowModified() != isChanged) {
        w->setWindowModified(isChanged);
        CommandDispatch::requestEnable();
    }
}

namespace {

// Input that can end a user action. A press only starts one (a drag goes on until its release),
// and pointer motion never ends one.
bool endsAction(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::Drop:
    case QEvent::Close:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::ShortcutOverride:
        return true;
    default:
        return false;
    }
}

// Before input reaches a window, a stage window that no baseline belongs to yet takes the plot
// it holds as its baseline, so the first action on it already counts.
bool startsAction(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::DragEnter:
        return true;
    default:
        return false;
    }
}

class SettleNet : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        const QEvent::Type type = event->type();
        if (startsAction(type)) {
            if (StageWindow *w = StageWindow::existing(); w && state().owner != w && App::instance() &&
                                                          !G.loading_doc)
                adopt(*w);
        } else if (endsAction(type) && watched && watched->isWidgetType() && !state().settleQueued) {
            state().settleQueued = true;
            QTimer::singleShot(0, this, [] {
                state().settleQueued = false;
                settle();
            });
        }
        return false;
    }
};

} // namespace

void installSettleNet() {
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    qApp->installEventFilter(new SettleNet(qApp));
    CommandDispatch::setSettle([] { settle(); });
    StageWindow::setOnMade([](StageWindow &w) {
        state().owner = nullptr;
        adopt(w);
    });
}

} // namespace PlotState
