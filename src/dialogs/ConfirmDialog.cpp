// The confirm dialog before the drawing layer is cleared, and its buttons.
#include "dialogs/ConfirmDialog.h"

#include "platform/CanvasWindow.h"
#include "platform/Controls.h"

#include "app/StageView.h"
#include "catalogue/Catalogue.h"
#include "dialogs/IconBox.h"
#include "platform/CanvasControl.h"
#include "platform/Dispatch.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

namespace {
QPointer<ConfirmDialog> g_warn;

const QString kClearQuestion = QStringLiteral("Clear all drawing on-stage? This cannot be undone.");

// The program's logo, white see-through, with the caution icon over it while one is asked for.
void paintLogo(QPainter &g) {
    const Picture logo = Catalogue::picture(QStringLiteral("bandlayouterleft.png"));
    if (!logo.isNull())
        logo.drawOn(g, 0, 0);
    if (IconBox::cautionShown())
        QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).paint(&g, 30, 30, 32, 32);
}
} // namespace

ConfirmDialog &ConfirmDialog::instance() {
    if (!g_warn)
        g_warn = new ConfirmDialog();
    return *g_warn;
}

ConfirmDialog *ConfirmDialog::existing() {
    return g_warn.data();
}

void ConfirmDialog::ShowModal() {
    instance().exec();
}

ConfirmDialog::ConfirmDialog()
    : QDialog(CanvasWindow::widgetOf(StageView::existing()),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("ConfirmDialog"));
    setWindowTitle(QStringLiteral("Clear Drawing"));
    setFixedSize(kWidth, kHeight);
    setModal(true);

    auto *logo = Controls::make<CanvasControl>(this, "iconBox", 20, 17, 64, 64);
    logo->setFocusPolicy(Qt::NoFocus);
    logo->Paint = paintLogo;
    iconBox = logo;

    messageLabel = Controls::make<QLabel>(this, "messageLabel", 99, 19, 179, 32);
    messageLabel->setText(kClearQuestion);
    messageLabel->setWordWrap(true);
    messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Neither button is the default: Return presses the button that has the keys, and that is
    // Cancel when the question opens, so a Return typed on without reading it clears nothing.
    acceptButton = Controls::button<QPushButton>(this, "acceptButton", QStringLiteral("Clear"), 198, 60, 80,
                                                 20, [this] { onClearClicked(); });
    rejectButton = Controls::button<QPushButton>(this, "rejectButton", QStringLiteral("Cancel"), 106, 60, 80,
                                                 20, [this] { onCancelClicked(); });
    setTabOrder(acceptButton, rejectButton);
    rejectButton->setFocus();
}

ConfirmDialog::~ConfirmDialog() {
    if (g_warn == this)
        g_warn = nullptr;
}

void ConfirmDialog::onClearClicked() {
    StageView::instance().clearset();
    close();
}

void ConfirmDialog::onCancelClicked() {
    close();
}

// Escape is Cancel.
void ConfirmDialog::reject() {
    QDialog::reject();
    close();
}
