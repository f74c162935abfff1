#include "dialogs/GroupSaveSheet.h"

#include "dialogs/DialogParts.h"
#include "library/Library.h"
#include "library/LibraryNames.h"
#include "platform/CanvasControl.h"
#include "platform/Dialogs.h"

#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {
QPointer<GroupSaveSheet> g_window;
constexpr int kFrameRoom = 60;
constexpr int kMinSide = 200; // the sheet's least width and height
} // namespace

GroupSaveSheet &GroupSaveSheet::instance() {
    return DialogParts::single(g_window, [] { return new GroupSaveSheet(DialogParts::stageParent()); });
}

GroupSaveSheet *GroupSaveSheet::existing() {
    return g_window.data();
}

GroupSaveSheet::GroupSaveSheet(QWidget *parent) : QDialog(parent, Qt::Sheet) {
    using namespace DialogParts;
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("GroupSaveSheet"));
    setWindowTitle(QStringLiteral("Custom"));
    setMinimumSize(kMinSide, kMinSide);
    preview = new QFrame(this);
    preview->setObjectName(QStringLiteral("preview"));
    preview->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    groupcanvas = new CanvasControl(this, QStringLiteral("groupcanvas"));
    groupcanvas->setFocusPolicy(Qt::NoFocus);
    groupcanvas->Paint = [this](QPainter &g) { paintGroupPreview(g); };
    nameField = field(this, "nameField", 20, 308, 260, 22);
    nameField->setAccessibleName(QStringLiteral("Group name"));
    nameField->setText(QStringLiteral("Save As"));
    rejectButton = button(this, "rejectButton", QStringLiteral("Cancel"), 111, 346, 80, 20);
    acceptButton = button(this, "acceptButton", QStringLiteral("Save"), 200, 346, 80, 20);
    acceptButton->setDefault(true);
    setTabOrder(acceptButton, rejectButton);
    setTabOrder(rejectButton, nameField);
    connect(acceptButton, &QPushButton::clicked, this, &GroupSaveSheet::onSaveClicked);
    connect(rejectButton, &QPushButton::clicked, this, &GroupSaveSheet::onCancelClicked);
    setFixedSize(300, 386);
    selectSuggestedName();
}

// The controls keep their distances to the edges they are locked to.
void GroupSaveSheet::resizeEvent(QResizeEvent *e) {
    QDialog::resizeEvent(e);
    const int W = width(), H = height();
    preview->setGeometry(0, 0, W, H - 86);
    groupcanvas->setGeometry(2, 2, W - 4, H - 90);
    nameField->setGeometry(20, H - 78, W - 40, 22);
    rejectButton->setGeometry(W - 189, H - 40, 80, 20);
    acceptButton->setGeometry(W - 100, H - 40, 80, 20);
}

void GroupSaveSheet::showFor(const Picture &group) {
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

void GroupSaveSheet::selectSuggestedName() {
    nameField->setSelection(0, 7);
    nameField->setFocus();
}

void GroupSaveSheet::paintGroupPreview(QPainter &g) {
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
    const QRect target(QPoint((room.width() - shown.width()) / 2, (room.height() - shown.height()) / 2),
                       shown);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    gpic.drawOn(g, target.x(), target.y(), target.width(), target.height());
}

void GroupSaveSheet::onSaveClicked() {
    const QString name = nameField->text();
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
    if (!write_vol(gpic, name)) {
        Dialogs::message(this, LibraryNames::refusalOnceTaken(name, LibraryNames::Kind::Group));
        groupcanvas->update();
        return;
    }
    accept();
}

void GroupSaveSheet::onCancelClicked() {
    reject();
}

void GroupSaveSheet::done(int r) {
    gpic = Picture();
    QDialog::done(r);
}

bool GroupSaveSheet::write_vol(const Picture &pic, const QString &name) {
    return Library::saveGroup(pic, name);
}
