#include "platform/Look.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace {

// Fusion's light colours: a dark theme hands Fusion its own palette, so they are spelt out.
QPalette lightPalette() {
    struct Role {
        QPalette::ColorRole role;
        const char *normal;
        const char *disabled;
    };
    static const Role roles[] = {
        {QPalette::WindowText, "#000000", "#bebebe"},   {QPalette::Button, "#efefef", "#efefef"},
        {QPalette::Light, "#ffffff", "#ffffff"},        {QPalette::Midlight, "#cacaca", "#cacaca"},
        {QPalette::Dark, "#9f9f9f", "#bebebe"},         {QPalette::Mid, "#b8b8b8", "#b8b8b8"},
        {QPalette::Text, "#000000", "#bebebe"},         {QPalette::BrightText, "#ffffff", "#ffffff"},
        {QPalette::ButtonText, "#000000", "#bebebe"},   {QPalette::Base, "#ffffff", "#efefef"},
        {QPalette::Window, "#efefef", "#efefef"},       {QPalette::Shadow, "#767676", "#b1b1b1"},
        {QPalette::Highlight, "#308cc6", "#919191"},    {QPalette::HighlightedText, "#ffffff", "#ffffff"},
        {QPalette::Link, "#0000ff", "#0000ff"},         {QPalette::LinkVisited, "#ff00ff", "#ff00ff"},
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
        QApplication::setStyle(fusion); // the application takes it
    QApplication::setPalette(lightPalette());
    QFont font(QStringLiteral("Sans Serif"), 9);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}
