#include "dialogs/IconBox.h"

#include "catalogue/Catalogue.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {
bool g_caution = false;
} // namespace

IconBox::Caution::Caution() : before_(g_caution) {
    g_caution = true;
}

IconBox::Caution::~Caution() {
    g_caution = before_;
}

bool IconBox::cautionShown() {
    return g_caution;
}

IconBox::IconBox(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("IconBox"));
    setFixedSize(64, 64);
}

IconBox::IconBox(QWidget *parent, int left, int top, int width, int height) : IconBox(parent) {
    setFixedSize(width, height);
    move(left, top);
}

// The logo at its own size from the top-left corner (a larger logo is cut off at the
// box's edges), white see-through; the caution sign at (30, 30) while the revert question is up.
QPixmap IconBox::picture(QSize size) {
    QPixmap out(size);
    out.fill(Qt::transparent);
    QPainter g(&out);
    Picture logo = Catalogue::picture(QStringLiteral("bandlayouterleft.png"));
    logo.setTransparent(1);
    logo.drawOn(g, 0, 0);
    if (g_caution) {
        const QIcon caution = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        g.drawPixmap(30, 30, caution.pixmap(32, 32));
    }
    return out;
}

void IconBox::paintEvent(QPaintEvent *) {
    QPainter g(this);
    g.drawPixmap(0, 0, picture(size()));
}
