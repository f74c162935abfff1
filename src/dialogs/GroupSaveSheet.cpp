#include "dialogs/GroupSaveSheet.h"

#include "dialogs/DialogParts.h"
#include "library/Library.h"
#include "library/LibraryNames.h"
#include "platform/CanvasControl.h"
#include "platform/Dialogs.h"

#include <QFrame>
#include <QPainter>
#include <QScreen>
#include <QLineEdit>
#include <QPushButton>

namespace {
QPointer<customwindow> g_window;
constexpr int kFrameRoom = 60;
constexpr int kMinSide = 200; // the sheet's least width and height
} // namespace

customwindow &customwindow::instance() {
    return DialogParts::single(g_window, [] { return new customwindow(DialogParts::stageParent()); });
}

customwindow *customwindow::existing() { return g_window.data(); }

customwindow::customwindow(QWidget *parent) : QDialog(parent, Qt::Sheet) {
    using namespace DialogParts;
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("customwindow"));
    setWindowTitle(QStringLiteral("Custom"));
    setMinimumSize(kMinSide, kMinSide);
    ImageWell1 = new QFrame(this);
    ImageWell1->setObjectName(QStringLiteral("ImageWell1"));
    ImageWell1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    groupcanvas = new CanvasControl(this, QStringLiteral("groupcanvas"));
    groupcanvas->setFocusPolicy(Qt::NoFocus);
    groupcanvas->Paint = [this](QPainter &g) { groupcanvas_Paint(g); };
    TextArea1 = field(this, "TextArea1", 20, 308, 260, 22);
    TextArea1->setAccessibleName(QStringLiteral("Group name"));
    TextArea1->setText(QStringLiteral("Save As"));
    PushButton2 = button(this, "PushButton2", QStringLiteral("Cancel"), 111, 346, 80, 20);
    PushButton1 = button(this, "PushButton1", QStringLiteral("Save"), 200, 346, 80, 20);
    PushButton1->setDefault(true);
    setTabOrder(PushButton1, PushButton2);
    setTabOrder(PushButton2, TextArea1);
    connect(PushButton1, &QPushButton::clicked, this, &customwindow::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &customwindow::PushButton2_Action);
    setFixedSize(300, 386);
    TextArea1_Open();
}

// The controls keep their distances to the edges they are locked to.
void customwindow::resizeEvent(QResizeEvent *e) {
    QDialog::resizeEvent(e);
    const int W = width(), H = height();
    ImageWell1->setGeometry(0, 0, W, H - 86);
    groupcanvas->setGeometry(2, 2, W - 4, H - 90);
    TextArea1->setGeometry(20, H - 78, W - 40, 22);
    PushButton2->setGeometry(W - 189, H - 40, 80, 20);
    PushButton1->setGeometry(W - 100, H - 40, 80, 20);
}

void customwindow::showFor(const Picture &group) {
    gpic = group;
    // A low picture would make the sheet lower than its minimum; the sheet keeps the minimum.
    // A group larger than the screen shows scaled down in a sheet that fits it, so that the
    // name field and the buttons can be reached; the group is kept at its own size.
    QSize want(std::max(210, group.width() + 10), std::max(200, group.height() + 100));
    const QWidget *over = parentWidget() ? parentWidget() : this;
    if (const QScreen *screen = over->screen()) {
        // Room for the window's frame and title, which the sheet's own size does not count.
        const QSize room = screen->availableGeometry().size() - QSize(kFrameRoom, kFrameRoom);
        want = want.boundedTo(room).expandedTo(QSize(kMinSide, kMinSide));
    }
    setFixedSize(want);
    DialogParts::showWithin(this);
}

void customwindow::TextArea1_Open() {
    TextArea1->setSelection(0, 7);
    TextArea1->setFocus();
}

void customwindow::groupcanvas_Paint(QPainter &g) {
    if (gpic.isNull())
        return;
    gpic.setTransparent(1);
    const QSize room = groupcanvas->size();
    if (gpic.width() <= room.width() && gpic.height() <= room.height()) {
        gpic.drawOn(g, int(groupcanvas->width() / 2.0 - gpic.width() / 2.0),
                    int(groupcanvas->height() / 2.0 - gpic.height() / 2.0));
        return;
    }
    // Larger than the sheet could be made: the whole group, scaled down to fit, centred.
    const QSize shown = gpic.image().size().scaled(room, Qt::KeepAspectRatio);
    const QRect target(QPoint((room.width() - shown.width()) / 2, (room.height() - shown.height()) / 2), shown);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    gpic.drawOn(g, target.x(), target.y(), target.width(), target.height());
}

void customwindow::PushButton1_Action() {
    const QString name = TextArea1->text();
    QString refused;
    if (name.isEmpty() || LibraryNames::same(name, QStringLiteral("Save As")))
        refused = QStringLiteral("Please enter a name to save this group as.");
    else
        refused = LibraryNames::refusal(name, LibraryNames::Kind::Group);
    if (!refused.isEmpty()) {
        Dialogs::message(this, refused);
        groupcanvas->update();
        return;
    }
    write_vol(gpic, name);
    accept();
}

void customwindow::PushButton2_Action() { reject(); }

void customwindow::done(int r) {
    gpic = Picture();
    QDialog::done(r);
}

void customwindow::write_vol(const Picture &pic, const QString &name) { Library::saveGroup(pic, name); }
