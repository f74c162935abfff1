// The confirm dialog before the drawing layer is cleared, and its buttons.
#include "dialogs/ConfirmDialog.h"

#include "platform/Controls.h"

#include "app/Globals.h"
#include "app/StageView.h"
#include "catalogue/Catalogue.h"
#include "platform/CanvasControl.h"
#include "platform/Dispatch.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

namespace {
QPointer<warnwindow> g_warn;

const QString kClearQuestion = QStringLiteral("Clear all drawing on-stage? This cannot be undone.");

// The program's logo, white see-through, with the caution icon over it while one is asked for.
void paintLogo(QPainter &g) {
    const Picture logo = Catalogue::picture(QStringLiteral("bandlayouterleft.png"));
    if (!logo.isNull())
        logo.drawOn(g, 0, 0);
    if (G.caution)
        QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).paint(&g, 30, 30, 32, 32);
}
} // namespace

warnwindow &warnwindow::instance() {
    if (!g_warn)
        g_warn = new warnwindow();
    return *g_warn;
}

warnwindow *warnwindow::existing() {
    return g_warn.data();
}

void warnwindow::ShowModal() {
    instance().exec();
}

warnwindow::warnwindow()
    : QDialog(StageView::existingWidget(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("warnwindow"));
    setWindowTitle(QStringLiteral("Clear Drawing"));
    setFixedSize(kWidth, kHeight);
    setModal(true);

    auto *logo = Controls::make<CanvasControl>(this, "Canvas1", 20, 17, 64, 64);
    logo->setFocusPolicy(Qt::NoFocus);
    logo->Paint = paintLogo;
    Canvas1 = logo;

    StaticText1 = Controls::make<QLabel>(this, "StaticText1", 99, 19, 179, 32);
    StaticText1->setText(kClearQuestion);
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Neither button is the default: Return presses the button that has the keys, and that is
    // Cancel when the question opens, so a Return typed on without reading it clears nothing.
    PushButton1 = Controls::button<QPushButton>(this, "PushButton1", QStringLiteral("Clear"), 198, 60, 80, 20,
                                                [this] { PushButton1_Action(); });
    PushButton2 = Controls::button<QPushButton>(this, "PushButton2", QStringLiteral("Cancel"), 106, 60, 80,
                                                20, [this] { PushButton2_Action(); });
    setTabOrder(PushButton1, PushButton2);
    PushButton2->setFocus();
}

warnwindow::~warnwindow() {
    if (g_warn == this)
        g_warn = nullptr;
}

void warnwindow::PushButton1_Action() {
    StageView::instance().clearset();
    close();
}

void warnwindow::PushButton2_Action() {
    close();
}

// Escape is Cancel.
void warnwindow::reject() {
    QDialog::reject();
    close();
}
