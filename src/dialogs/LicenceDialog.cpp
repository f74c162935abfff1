#include "dialogs/LicenceDialog.h"

#include "app/PrefsStore.h"
#include "catalogue/Catalogue.h"
#include "library/PrefsMessages.h"
#include "library/PrefsWrites.h"
#include "platform/Dispatch.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

namespace {
QPointer<LicenceDialog> g_eula;
std::function<void()> g_onAgree;
} // namespace

void LicenceDialog::setOnAgree(std::function<void()> onAgree) {
    g_onAgree = std::move(onAgree);
}

LicenceDialog &LicenceDialog::instance() {
    if (!g_eula)
        g_eula = new LicenceDialog();
    return *g_eula;
}

LicenceDialog::LicenceDialog()
    : QDialog(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("EULA_win"));
    setWindowTitle(QStringLiteral("End-User License Agreement"));
    setFixedSize(600, 400);

    licenceText = new QTextEdit(this);
    licenceText->setObjectName(QStringLiteral("licenceText"));
    licenceText->setAccessibleName(QStringLiteral("End-User License Agreement"));
    licenceText->setGeometry(20, 14, 560, 326);
    licenceText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    licenceText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    licenceText->setPlainText(Catalogue::txt_EULA());
    // The licence is read, not edited; the keyboard still moves through it and selects.
    licenceText->setReadOnly(true);
    licenceText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    acceptButton = new QPushButton(QStringLiteral("Agree"), this);
    acceptButton->setObjectName(QStringLiteral("acceptButton"));
    acceptButton->setGeometry(600 - 20 - 80, 400 - 20 - 20 - 4, 80, 24);
    acceptButton->setAutoDefault(false);
    rejectButton = new QPushButton(QStringLiteral("Don't Agree"), this);
    rejectButton->setObjectName(QStringLiteral("rejectButton"));
    rejectButton->setGeometry(acceptButton->x() - 12 - 98, acceptButton->y(), 98, 24);
    rejectButton->setAutoDefault(false);
    // Tab goes as the eye does: the text, then the buttons from left to right.
    QWidget::setTabOrder(licenceText, rejectButton);
    QWidget::setTabOrder(rejectButton, acceptButton);
    connect(acceptButton, &QPushButton::clicked, this,
            [this] { Dispatch::guardedVoid([this] { onAgreeClicked(); }); });
    connect(rejectButton, &QPushButton::clicked, this,
            [this] { Dispatch::guardedVoid([this] { onDontAgreeClicked(); }); });

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(300, 200));
}

LicenceDialog::~LicenceDialog() = default;

void LicenceDialog::ShowModal() {
    exec();
}

// Agree: recorded in the store when it can be; the agreement holds for this run either way.
void LicenceDialog::onAgreeClicked() {
    if (g_onAgree)
        g_onAgree();
    if (!PrefsWrites::writeConcur(true))
        PrefsMessages::reportWriteFailure(
            this, QStringLiteral("Your agreement could not be saved, so you will be "
                                 "asked again the next time you start Bandlayouter."));
    done(QDialog::Accepted);
}

// Don't Agree: nothing is recorded and the program ends through its usual quit.
void LicenceDialog::onDontAgreeClicked() {
    done(QDialog::Rejected);
    QApplication::quit();
}

void LicenceDialog::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_Escape)
        return;
    // Neither button is a default one (Return in the text must not agree), but Return on a
    // button presses it, as Space does.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (focusWidget() == acceptButton || focusWidget() == rejectButton)) {
        static_cast<QPushButton *>(focusWidget())->click();
        return;
    }
    QDialog::keyPressEvent(e);
}
