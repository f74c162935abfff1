#include "platform/Look.h"

#include <QApplication>
#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>

namespace {

// A style's icon made the first time it is drawn or measured. Every menu bar asks for its
// overflow button's icon when it is made, and loading that picture file starts Qt's search of
// all its picture-format plug-ins, which costs the start a good part of its time; the button
// shows only when the menus do not fit the window, if ever.
class LazyStyleIcon : public QIconEngine {
  public:
    LazyStyleIcon(const QStyle *style, QStyle::StandardPixmap which) : style_(style), which_(which) {}
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // Asked by the button's size hint at the first paint: the style always has this icon, so
    // the answer needs no loading.
    bool isNull() override { return made_ && icon_.isNull(); }
    QString key() const override { return QStringLiteral("LazyStyleIcon"); }
    QIconEngine *clone() const override { return new LazyStyleIcon(*this); }

  private:
    const QIcon &icon() {
        if (!made_) {
            made_ = true;
            icon_ = style_->standardIcon(which_);
        }
        return icon_;
    }
    const QStyle *style_;
    QStyle::StandardPixmap which_;
    bool made_ = false;
    QIcon icon_;
};

class LookStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override {
        if (!option &&
            (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton))
            return QIcon(new LazyStyleIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

// Fusion's light colours: a dark theme hands Fusion its own palette, so they are spelt out.
QPalette lightPalette() {
    struct Role {
        QPalette::ColorRole role;
        const char *normal;
        const char *disabled;
    };
    static const Role roles[] = {
        {QPalette::WindowText, "#000000", "#bebebe"},    {QPalette::Button, "#efefef", "#efefef"},
        {QPalette::Light, "#ffffff", "#ffffff"},         {QPalette::Midlight, "#cacaca", "#cacaca"},
        {QPalette::Dark, "#9f9f9f", "#bebebe"},          {QPalette::Mid, "#b8b8b8", "#b8b8b8"},
        {QPalette::Text, "#000000", "#bebebe"},          {QPalette::BrightText, "#ffffff", "#ffffff"},
        {QPalette::ButtonText, "#000000", "#bebebe"},    {QPalette::Base, "#ffffff", "#efefef"},
        {QPalette::Window, "#efefef", "#efefef"},        {QPalette::Shadow, "#767676", "#b1b1b1"},
        {QPalette::Highlight, "#308cc6", "#919191"},     {QPalette::HighlightedText, "#ffffff", "#ffffff"},
        {QPalette::Link, "#0000ff", "#0000ff"},          {QPalette::LinkVisited, "#ff00ff", "#ff00ff"},
        {QPalette::AlternateBase, "#f7f7f7", "#f7f7f7"}, {QPalette::ToolTipBase, "#ffffdc", "#ffffdc"},
        {QPalette::ToolTipText, "#000000", "#000000"},
    };
    QPalette p;
    for (const Role &r : roles) {
        p.setColor(QPalette::Active, r.role, QColor(QLatin1String(r.normal)));
        p.setColor(QPalette::Inactive, r.role, QColor(QLatin1String(r.normal)));
        p.setColor(QPalette::Disabled, r.role, QColor(QLatin1String(r.disabled)));
    }
    p.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    return p;
}

} // namespace

void Look::apply() {
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(new LookStyle(fusion)); // the application takes it, and the proxy Fusion
    QApplication::setPalette(lightPalette());
    QFont font(QStringLiteral("Sans Serif"), 9);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}
