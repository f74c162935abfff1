#include "document/PlotState.h"

#include "document/model/write_streams.h"
#include "platform/BinaryStream.h"
#include "platform/FileStamp.h"
#include "plot/EditHistory.h"
#include "plot/Plot.h"
#include "plot/PlotHistory.h"
#include "plot/PlotSnapshot.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

namespace PlotState {

namespace {

// The plot as Save would write it, told apart from another without writing it: the plot's
// items with their states (a snapshot, which Undo and Redo also put back), and what Save writes
// of all but the items, with each picture and the list text as a digest of its own (each kept
// with what it was taken of, so they cost nothing while they stay the same). The items' streams
// are the bulk of a large plot's; their states are compared field by field instead.
struct Look {
    SharedSnapshot plot;
    QByteArray parts;
    QByteArray all; // with the check on: the digest of everything Save writes, to check the rest by
};

// The plot as the history last saw it, and what it kept of it.
struct Seen : Look {
    QByteArray shape; // the parts without the input list's text
    // The same of the plot cut to the grid pages the plot last seen had, when it has more: the
    // first key typed on a page never stored stores it, and is typing like the rest.
    QByteArray shapeOfPagesBefore;
    std::size_t gridPages = 0;
    QString written;             // the list as the band shows it (no part of the file)
    int moves = -1, pushes = -1; // the history's counts of Undos and Redos, and item steps
    std::uint64_t edits = 0;     // the edits the history had been told of
};

struct State {
    QPointer<QObject> owner;   // the window the baseline belongs to
    std::optional<Look> saved; // none: changed whatever it holds (a converted read)
    Seen seen;
    // Counts what may have changed the plot: the events the program handles (the net counts
    // them) and any digest that found the plot moved on from `seen`. `seen` is the plot as it
    // stands while the count is still `seenAt`.
    std::uint64_t epoch = 1;
    std::uint64_t seenAt = 0;
    QPointer<QObject> seenIn;
    bool settling = false;
    bool settleQueued = false;
    bool netInstalled = false; // the stage window's making and resizes count only with the net
    // Whether the end of every action still looks at the whole plot, and counts the changes it
    // finds that no edit noted (an edit that does not record itself) and every judgement of the
    // plot's snapshot that its digest contradicts; without it only an action that noted an edit
    // is looked at, and no digest is taken.
    bool checking = true;
    int unnoted = 0;
    std::uint64_t digests = 0; // whole-plot digests taken so far
};

State &state() {
    static State s;
    return s;
}

EditHistory &history() {
    return EditHistory::current();
}

// The last step recorded takes the plot before and after it; false when there is none.
bool attachToLastStep(SharedSnapshot before, SharedSnapshot after) {
    PlotStep *last = history().lastStep();
    if (last)
        last->attachPlot(std::move(before), std::move(after));
    return last != nullptr;
}

// The last step recorded ends at `after` now; false when there is none that can.
bool extendLastStep(SharedSnapshot after) {
    PlotStep *last = history().lastStep();
    return last && last->extendTo(std::move(after));
}

ProgramState &program() {
    static ProgramState p;
    return p;
}

bool programRuns() {
    return program().running && program().running();
}

bool readingDocument() {
    return program().readingDocument && program().readingDocument();
}

// The open stage window, once the program is connected.
QObject *openWindow() {
    return program().running && program().window ? program().window() : nullptr;
}

// A picture as the digest sees it: present or not, then its pixels' digest (kept with the
// pixels: a picture read from a document had it taken where it was decoded).
void writePictureHash(BinaryStream &s, const Picture &picture) {
    if (picture.isNull()) {
        s.WriteInt32(0);
        return;
    }
    s.WriteInt32(1);
    s.Write(picture.pixelDigest());
}

// The same text, cheaply when it is the very same characters (a list may run to megabytes).
bool sameText(const QString &a, const QString &b) {
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

// The list text as the digest sees it: the length of its UTF-8 bytes, then a hash of them.
// A list may run to megabytes and every digest takes it, while it changes far less often: the
// hash is kept with the text it was taken of. That copy shares the text's characters and so
// keeps them from being changed in place: the same characters again are the same text, and
// cost neither an encoding nor a hash. An empty list (as the history's digests without the
// list have it) is not kept, so that it does not push the plot's own list out.
struct ListHash {
    QString text;
    std::int32_t bytes = 0;
    QByteArray hash;
};

void writeListHash(BinaryStream &s, const QString &text) {
    if (text.isEmpty()) {
        static const QByteArray none = FileStamp::hashOf({});
        s.WriteInt32(0);
        s.Write(none);
        return;
    }
    static ListHash last;
    if (last.hash.isEmpty() || !sameText(text, last.text)) {
        const QByteArray utf8 = text.toUtf8();
        last = {text, std::int32_t(utf8.size()), FileStamp::hashOf(utf8)};
    }
    s.WriteInt32(last.bytes);
    s.Write(last.hash);
}

bool mayRecordNow() {
    if (readingDocument() || (program().commandRunning && program().commandRunning()) ||
        (program().modalOpen && program().modalOpen()) || QGuiApplication::mouseButtons() != Qt::NoButton)
        return false;
    return true;
}

// A stream is digested a block at a time, and the digest of the whole is taken of its blocks'
// digests: most actions change a few bytes of a large plot's streams, and the blocks around them
// are as they were. The blocks of the open plot's streams as last digested are kept with their
// digests, so that a block with the very same bytes is not digested again. What comes out
// depends on the bytes alone, kept or not.
constexpr qsizetype kBlock = 2048;

struct KeptStream {
    QByteArray bytes;
    std::vector<QByteArray> blocks; // the digest of each block of `bytes`
};
using KeptStreams = std::map<QString, KeptStream>;

QByteArray blockDigest(QByteArrayView block) {
    return QCryptographicHash::hash(block, QCryptographicHash::Md5);
}

// The digests of `bytes`' blocks, each taken again only where it differs from `kept`; `kept`
// then holds `bytes`.
void addBlocks(QCryptographicHash &h, const QByteArray &bytes, KeptStream *kept) {
    const qsizetype count = (bytes.size() + kBlock - 1) / kBlock;
    std::vector<QByteArray> blocks;
    blocks.reserve(std::size_t(count));
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype at = i * kBlock;
        const QByteArrayView block(bytes.constData() + at, std::min(kBlock, bytes.size() - at));
        const bool same =
            kept && std::size_t(i) < kept->blocks.size() && kept->bytes.size() >= at + block.size() &&
            (i + 1 < count || kept->bytes.size() == bytes.size()) &&
            std::memcmp(kept->bytes.constData() + at, block.data(), std::size_t(block.size())) == 0;
        blocks.push_back(same ? kept->blocks[std::size_t(i)] : blockDigest(block));
        h.addData(blocks.back());
    }
    if (kept)
        *kept = {bytes, std::move(blocks)};
}

// The digest of what Save writes of `plot`; `kept`: the blocks of its streams as last digested.
QByteArray digestOf(const Plot &plot, KeptStreams *kept = nullptr) {
    ++state().digests;
    QCryptographicHash h(QCryptographicHash::Md5);
    KeptStreams now;
    for (auto &[name, bytes] :
         Doc::writeStreams(plot, plot.nameOnStage, plot.bandHeight(), {writePictureHash, writeListHash})) {
        h.addData(name.toUtf8());
        const std::int32_t size = std::int32_t(bytes.size());
        h.addData(QByteArrayView(reinterpret_cast<const char *>(&size), sizeof size));
        if (!kept) {
            addBlocks(h, bytes, nullptr);
            continue;
        }
        KeptStream &stream = now[name];
        if (auto was = kept->find(name); was != kept->end())
            stream = std::move(was->second);
        addBlocks(h, bytes, &stream);
    }
    if (kept)
        *kept = std::move(now); // a stream the plot no longer writes is not kept
    return h.result();
}

// The open plot's streams as last digested.
KeptStreams &openStreams() {
    static KeptStreams kept;
    return kept;
}

// What Save writes of `parts` (a plot without its items), with each picture and the list text as
// a digest (kept with what it was taken of); `hasItems`: whether the plot they are of has items,
// which alone write whether items keep their sizes on an imported floor.
QByteArray partsOf(const Plot &parts, bool hasItems) {
    QByteArray out;
    for (const auto &stream :
         Doc::writeStreams(parts, parts.nameOnStage, parts.bandHeight(), {writePictureHash, writeListHash})) {
        out += stream.first.toUtf8();
        const std::int32_t size = std::int32_t(stream.second.size());
        out += QByteArrayView(reinterpret_cast<const char *>(&size), sizeof size);
        out += stream.second;
    }
    if (hasItems)
        out += char(parts.floorKeepsItemSizes ? 1 : 0);
    return out;
}

// Whether Save writes the same of the two plots.
bool savesAs(const Look &a, const Look &b) {
    return a.parts == b.parts && a.plot->itemsSaveAs(*b.plot);
}

// With the check on, the digests of the two looks say whether Save writes the same of them too:
// a judgement of the snapshots they contradict is counted (a part of what Save writes that the
// snapshot does not keep, or keeps wrongly).
bool savesAsChecked(const Look &a, const Look &b) {
    const bool same = savesAs(a, b);
    if (state().checking && !a.all.isEmpty() && !b.all.isEmpty() && same != (a.all == b.all)) {
        ++state().unnoted;
        qWarning("The plot's snapshot and its digest disagree on whether it changed");
    }
    return same;
}

// The plot as it stands, as the history sees it: its snapshot (sharing the states of items as
// last seen in `w`) and what Save writes of the rest, and that without the list's text too (only
// when the plot differs from `unless`, or without it).
Seen see(QObject &w, const Seen *unless = nullptr, std::size_t gridPagesBefore = SIZE_MAX) {
    const Plot &open = history().plot();
    const State &s = state();
    Seen out;
    out.plot = std::make_shared<const PlotSnapshot>(
        PlotSnapshot::of(open, s.seenIn == &w && s.seen.plot ? s.seen.plot.get() : nullptr));
    out.parts = partsOf(out.plot->parts(), out.plot->hasItems());
    if (s.checking)
        out.all = digestOf(open, &openStreams());
    out.moves = history().moves();
    out.pushes = history().pushes();
    out.edits = history().edits();
    out.written = open.listWritten;
    if (unless && savesAsChecked(out, *unless) && sameText(out.written, unless->written))
        return out;
    Plot shape = out.plot->parts();
    shape.listText.clear();
    for (QStringList &cells : shape.listPageCells)
        cells.clear();
    out.shape = partsOf(shape, out.plot->hasItems());
    out.gridPages = shape.listSubcolumns ? std::size_t(Doc::pagesSaved(shape)) : 0; // the page records saved
    if (out.gridPages > gridPagesBefore) {
        // Cut to the pages before: none after them has a layout, and the count is theirs.
        for (qsizetype i = qsizetype(gridPagesBefore); i < shape.listPageLayouts.size(); ++i)
            shape.listPageLayouts[i].clear();
        shape.listPageCount = std::int32_t(gridPagesBefore);
        out.shapeOfPagesBefore = partsOf(shape, out.plot->hasItems());
    }
    return out;
}

// `seen` is the plot as it stands now, until the next count.
void seenNow(Seen seen, QObject &w) {
    State &s = state();
    s.seen = std::move(seen);
    s.seenAt = s.epoch;
    s.seenIn = &w;
}

// Whether the plot is still as last seen in `w` by what the history knows: no edit noted, no
// step recorded, nothing undone or redone since.
bool seenIsCurrent(const QObject &w) {
    const State &s = state();
    return s.seen.plot && s.seenIn == &w && history().edits() == s.seen.edits &&
           history().moves() == s.seen.moves && history().pushes() == s.seen.pushes;
}

// The baseline of a stage window that no save or open has set: the plot it starts with.
void adopt(QObject &w) {
    State &s = state();
    if (s.owner == &w)
        return;
    s.owner = &w;
    if (programRuns()) {
        seenNow(see(w), w);
        s.saved = s.seen;
    }
}

// The plot as it stands, looked at without being taken as seen. With the check on, a digest that
// differs from the last one seen shows a change that no event brought (code that edits the plot
// and asks at once): the next settle looks at the plot again.
Look lookNow(QObject &w) {
    Look now = see(w);
    State &s = state();
    if (s.checking && now.all != s.seen.all)
        ++s.epoch;
    return now;
}

// Whether the plot as last seen is other than the one on disk.
bool seenIsChanged() {
    const State &s = state();
    return !s.saved || !savesAs(*s.saved, s.seen);
}

// The title's unsaved marker from the plot as last seen; `atSaved` also marks the history's place
// when the plot is the saved one.
void showChanged(QObject &w, bool atSaved) {
    const bool isChanged = seenIsChanged();
    if (!isChanged && atSaved)
        history().markClean();
    if (program().marked && program().marked(w) != isChanged) {
        program().mark(w, isChanged);
        if (program().enableAnew)
            program().enableAnew();
    }
}

// A plot just read starts its history where the read left it: what the read laid out is no
// step to take back. (Settling waits while a document is read; a save is settled by its command.)
void takeReadBaseline(QObject &w) {
    if (readingDocument())
        seenNow(see(w), w);
}

} // namespace

void markSaved() {
    QObject *w = openWindow();
    if (!w || !programRuns())
        return;
    State &s = state();
    s.owner = w;
    if (readingDocument()) {
        // The plot as read is both the one on disk and where its history starts: one look at
        // it serves both.
        takeReadBaseline(*w);
        s.saved = s.seen;
    } else {
        // What came before the save is recorded first (a command settles before it runs). What
        // the save itself laid out, the band of the list it keeps (the stage widened for it),
        // is no step of its own: it goes with the user's last action, so that the first Undo
        // after the save takes that action back and Redo gives back the plot as saved. With no
        // such step to go with (one undone since), it is a step of its own.
        settle();
        if (!s.settling) {
            Seen now = see(*w);
            if (s.seen.plot && (!savesAsChecked(now, s.seen) || !sameText(now.written, s.seen.written)) &&
                !extendLastStep(now.plot))
                history().pushChange(s.seen.plot, now.plot, false);
            seenNow(std::move(now), *w);
            s.seen.pushes = history().pushes();
            s.seen.moves = history().moves();
            s.saved = s.seen;
        } else {
            s.saved = lookNow(*w);
        }
    }
    settle();
}

void markConverted() {
    State &s = state();
    s.owner = openWindow();
    s.saved.reset();
    if (programRuns() && s.owner)
        takeReadBaseline(*s.owner);
    settle();
}

bool changed() {
    QObject *w = openWindow();
    if (!w || !programRuns())
        return false;
    adopt(*w);
    const State &s = state();
    // Nothing edited, undone or redone since the plot was last looked at: it is as then.
    if (!s.checking && seenIsCurrent(*w))
        return seenIsChanged();
    if (!s.saved)
        return true;
    const Look now = lookNow(*w);
    return !savesAsChecked(*state().saved, now);
}

void settle() {
    State &s = state();
    QObject *w = openWindow();
    if (s.settling || !w || !programRuns() || !mayRecordNow())
        return;
    s.settling = true;
    struct Done {
        ~Done() { state().settling = false; }
    } done;
    adopt(*w);
    const int moves = history().moves();
    const int pushes = history().pushes();
    const bool moved = !s.seen.plot || moves != s.seen.moves;
    // Nothing has run since the plot was last looked at (a command's end and the input that
    // started it both settle; a save settles after its own look): the history and the title
    // are only brought up to the saved state.
    // Without the check, what the history was told is all that can have changed the plot.
    const bool current = s.checking
                             ? !moved && s.seenAt == s.epoch && s.seenIn == w && pushes == s.seen.pushes
                             : !moved && seenIsCurrent(*w);
    Seen now = current ? Seen{} : see(*w, moved ? nullptr : &s.seen, s.seen.gridPages);
    if (current) {
        // the plot as last seen: nothing to record
    } else if (moved) {
        // Undo or Redo moved through the history: it took the plot where it is now.
        seenNow(std::move(now), *w);
    } else if (!savesAs(now, s.seen) || !sameText(now.written, s.seen.written)) {
        if (now.edits == s.seen.edits) {
            ++s.unnoted;
            qWarning("The plot changed without an edit noted on its history");
        }
        // Writing the list onto the stage changes what the band and every output show, though
        // not the file: it is a step of its own.
        // The action recorded what it did to items; the whole plot before and after it goes
        // with that step, for what else the action changed.
        if (pushes == s.seen.pushes || !attachToLastStep(s.seen.plot, now.plot)) {
            // Typing into the list; on a grid page never stored the first key stores the page
            // too, and it and the rest of the typing are one step as on any other page.
            const bool sameShape = now.shape == s.seen.shape || (!now.shapeOfPagesBefore.isEmpty() &&
                                                                 now.shapeOfPagesBefore == s.seen.shape);
            const bool textOnly =
                sameShape && sameText(now.written, s.seen.written) && now.plot->sameItems(*s.seen.plot);
            history().pushChange(s.seen.plot, now.plot, textOnly);
        }
        seenNow(std::move(now), *w);
        s.seen.pushes = history().pushes();
        s.seen.moves = history().moves();
        // A step recorded here, after the input that ended the action, leaves nothing to redo:
        // a pass of the menus asked for by that input may have run before it (a screen reader
        // reads the items' states without opening a menu).
        if (program().enableAnew)
            program().enableAnew();
    } else {
        s.seen.pushes = pushes;
        s.seen.edits = now.edits;
        s.seenAt = s.epoch;
        s.seenIn = w;
    }
    showChanged(*w, true);
}

void rebase() {
    State &s = state();
    QObject *w = openWindow();
    if (s.settling || !w || !programRuns() || !mayRecordNow() || s.owner != w)
        return;
    seenNow(see(*w), *w);
    // The window's size is kept in the file: a resize may change the plot, though it is no edit.
    showChanged(*w, false);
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

// Events that only show or lay out what is there; every other event may run code that edits
// the plot, and counts.
bool onlyShows(QEvent::Type type) {
    switch (type) {
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::LayoutRequest:
    case QEvent::Polish:
    case QEvent::PolishRequest:
    case QEvent::ChildPolished:
    case QEvent::ToolTip:
    case QEvent::StatusTip:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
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
        // The net's own queued settle is no event of the program's.
        if (watched != this && !onlyShows(type))
            ++state().epoch;
        if (startsAction(type)) {
            if (QObject *w = openWindow(); w && state().owner != w && programRuns() && !readingDocument())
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
    if (state().netInstalled || !QCoreApplication::instance())
        return;
    state().netInstalled = true;
    QCoreApplication::instance()->installEventFilter(new SettleNet(QCoreApplication::instance()));
}

void windowMade() {
    if (!state().netInstalled)
        return;
    state().owner = nullptr;
    if (QObject *w = openWindow())
        adopt(*w);
}

// A resize is no edit: what the action before it did is recorded first (the plot still holds the
// size it was laid out for until the window lays it out again), and what the resize itself
// changes (the size, items locked to the edges) is where the next step starts.
void windowResized(bool ends) {
    if (!state().netInstalled)
        return;
    if (ends) {
        rebase();
        return;
    }
    ++state().epoch;
    settle();
}

void checkEdits(bool on) {
    state().checking = on;
}

int unnotedEdits() {
    return state().unnoted;
}

std::uint64_t digestsTaken() {
    return state().digests;
}

void settleCommand() {
    ++state().epoch;
    settle();
}

void connectProgram(ProgramState p) {
    program() = std::move(p);
}

} // namespace PlotState
