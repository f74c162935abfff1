#include "dialogs/EULA_win.h"

#include "app/PrefsStore.h"
#include "catalogue/Catalogue.h"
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
QPointer<EULA_win> g_eula;
std::function<void()> g_onAgree;
} // namespace

void EULA_win::setOnAgree(std::function<void()> onAgree) { g_onAgree = std::move(onAgree); }

EULA_win &EULA_win::instance() {
    if (!g_eula)
        g_eula = new EULA_win();
    return *g_eula;
}

EULA_win::EULA_win() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowMinimizeButtonHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("EULA_win"));
    setWindowTitle(QStringLiteral("End-User License Agreement"));
    setFixedSize(600, 400);

    TextArea1 = new QTextEdit(this);
    TextArea1->setObjectName(QStringLiteral("TextArea1"));
    TextArea1->setAccessibleName(QStringLiteral("End-User License Agreement"));
    TextArea1->setGeometry(20, 14, 560, 326);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextArea1->setPlainText(Catalogue::txt_EULA());
    // The licence is read, not edited; the keyboard still moves through it and selects.
    TextArea1->setReadOnly(true);
    TextArea1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    PushButton1 = new QPushButton(QStringLiteral("Agree"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(600 - 20 - 80, 400 - 20 - 20 - 4, 80, 24);
    PushButton1->setAutoDefault(false);
    PushButton2 = new QPushButton(QStringLiteral("Don't Agree"), this);
    PushButton2->setObjectName(QStringLiteral("PushButton2"));
    PushButton2->setGeometry(PushButton1->x() - 12 - 98, PushButton1->y(), 98, 24);
    PushButton2->setAutoDefault(false);
    // Tab goes as the eye does: the text, then the buttons from left to right.
    QWidget::setTabOrder(TextArea1, PushButton2);
    QWidget::setTabOrder(PushButton2, PushButton1);
    connect(PushButton1, &QPushButton::clicked, this, [this] { Dispatch::guardedVoid([this] { PushButton1_Action(); }); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { Dispatch::guardedVoid([this] { PushButton2_Action(); }); });

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(300, 200));
}

EULA_win::~EULA_win() = default;

void EULA_win::ShowModal() { exec(); }

// Agree: recorded in the store when it can be; the agreement holds for this run either way.
void EULA_win::PushButton1_Action() {
    if (g_onAgree)
        g_onAgree();
    if (!PrefsWrites::writeConcur(true))
        PrefsStore::reportWriteFailure(this, QStringLiteral("Your agreement could not be saved, so you will be "
                                                            "asked again the next time you start Bandlayouter."));
    done(QDialog::Accepted);
}

// Don't Agree: nothing is recorded and the program ends through its usual quit.
void EULA_win::PushButton2_Action() {
    done(QDialog::Rejected);
    QApplication::quit();
}

void EULA_win::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_Escape)
        return;
    // Neither button is a default one (Return in the text must not agree), but Return on a
    // button presses it, as Space does.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (focusWidget() == PushButton1 || focusWidget() == PushButton2)) {
        static_cast<QPushButton *>(focusWidget())->click();
        return;
    }
    QDialog::keyPressEvent(e);
}
