// The text palette's style tools (font, bigger, smaller, bold, colour), its alignment buttons
// and the Fonts menu's entries. Each tool claims the press and acts on the release, then renders
// the entry again, so that the pending text picture always shows the current style.
#include "palettes/TextPalette.h"

#include "catalogue/Catalogue.h"
#include "menus/CommandDispatch.h"
#include "menus/MenuBar.h"
#include "palettes/PaletteCommands.h"
#include "palettes/TextPaletteEntry.h"
#include "platform/ButtonAccessible.h"
#include "platform/CanvasControl.h"
#include "platform/Controls.h"

#include <QColorDialog>
#include <QCursor>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>

using Controls::make;

namespace {
std::optional<QColor> systemColorPicker(QWidget *parent, const QString &prompt, const QColor &preset) {
    const QColor c = QColorDialog::getColor(preset, parent, prompt);
    if (!c.isValid())
        return std::nullopt;
    return c;
}

TextPalette::ColorPicker &colorPicker() {
    static TextPalette::ColorPicker picker = systemColorPicker;
    return picker;
}

// A tool canvas: a 32 x 32 (or 15 x 15) picture button that acts when the mouse is released,
// or, reached with Tab, when Space or Return is pressed.
CanvasControl *makeTool(QWidget *container, const char *name, int left, int top, int size, const char *icon,
                        const char *tip, std::function<void()> act) {
    auto *c = make<CanvasControl>(container, name, left, top, size, size);
    if (icon)
        c->setBackdrop(Catalogue::picture(QLatin1String(icon)));
    if (tip) {
        c->setToolTip(QLatin1String(tip));
        c->setAccessibleName(QLatin1String(tip));
    }
    c->actAsButton(std::move(act));
    return c;
}
} // namespace

void TextPalette::setColorPicker(ColorPicker picker) {
    colorPicker() = picker ? std::move(picker) : ColorPicker(systemColorPicker);
}

void TextPalette::makeTools() {
    styleGroup = make<QGroupBox>(this, "styleGroup", 49, 14, 245, 47);
    canedit =
        makeTool(styleGroup, "canedit", 251, 22, 32, "icon_edit.png",
                 "Select Single TextBlock on Stage and Press to Edit", [this] { onEditSelectedClicked(); });
    canedit->setAccessibleName(QStringLiteral("Edit Selected Text"));
    canedit->setAccessibleDescription(canedit->toolTip());
    cancolor = makeTool(styleGroup, "cancolor", 205, 22, 32, "icon_color.png", "Color",
                        [this] { onColourClicked(); });
    canbold =
        makeTool(styleGroup, "canbold", 169, 22, 32, "icon_bold.png", "Bold", [this] { onBoldClicked(); });
    cansmall = makeTool(styleGroup, "cansmall", 133, 22, 32, "icon_smaller.png", "Smaller",
                        [this] { onSmallerClicked(); });
    canbig = makeTool(styleGroup, "canbig", 96, 22, 32, "icon_bigger.png", "Bigger",
                      [this] { onBiggerClicked(); });
    canfont =
        makeTool(styleGroup, "canfont", 59, 22, 32, "icon_font.png", "Font", [this] { onFontClicked(); });

    alignGroup = make<QGroupBox>(this, "alignGroup", 146, 226, 45, 20);
    struct Align {
        CanvasControl *TextPalette::*member;
        const char *name;
        int left;
        const char *icon;
        int code;
    };
    static const Align kAlign[] = {
        {&TextPalette::can1, "can1", 147, "aleft.png", 1},
        {&TextPalette::can3, "can3", 175, "aright.png", 3},
        {&TextPalette::can2, "can2", 161, "acenter.png", 2},
    };
    for (const Align &a : kAlign) {
        const int code = a.code;
        CanvasControl *c = makeTool(alignGroup, a.name, a.left, 228, 15, nullptr, nullptr,
                                    [this, code] { onAlignmentClicked(code); });
        const QString icon = QLatin1String(a.icon);
        c->Paint = [icon](QPainter &g) { Catalogue::picture(icon).drawOn(g, 0, 0); };
        this->*a.member = c;
    }
    for (const auto &[button, name] :
         {std::pair{can1, "Align Left"}, std::pair{can2, "Align Center"}, std::pair{can3, "Align Right"}}) {
        button->setAccessibleName(QLatin1String(name));
        button->setToolTip(QLatin1String(name));
        // The chosen alignment is the one highlighted.
        ButtonAccessible::makeToggle(button, [button] { return !button->Backdrop().isNull(); });
    }
    ButtonAccessible::makeToggle(canbold, [this] { return textplace1 && textplace1->bold(); });
    // Tab visits the tools as they stand, left to right, whatever order they were made in.
    for (const auto &[first, second] :
         {std::pair{canfont, canbig}, std::pair{canbig, cansmall}, std::pair{cansmall, canbold},
          std::pair{canbold, cancolor}, std::pair{cancolor, canedit}, std::pair{can1, can2},
          std::pair{can2, can3}})
        QWidget::setTabOrder(first, second);
}

void TextPalette::onColourClicked() {
    if (const std::optional<QColor> c =
            colorPicker()(this, QStringLiteral("Select a Color"), QColor(255, 0, 0)))
        textplace1->setTextColor(*c);
    textplace1->dochange();
}

void TextPalette::onBoldClicked() {
    textplace1->setBold(!textplace1->bold());
    ButtonAccessible::refresh(canbold);
    textplace1->dochange();
}

void TextPalette::onSmallerClicked() {
    if (textplace1->textSize() > 12)
        textplace1->setTextSize(textplace1->textSize() - 2);
    textplace1->dochange();
}

void TextPalette::onBiggerClicked() {
    if (textplace1->textSize() < 12)
        textplace1->setTextSize(12);
    if (textplace1->textSize() < 48)
        textplace1->setTextSize(textplace1->textSize() + 2);
    textplace1->dochange();
}

// The hidden Fonts menu pops up at the pointer; its entries set the entry's font themselves.
void TextPalette::onFontClicked() {
    MenuItem *fonts = MenuBar::instance().fontsMenu();
    if (!fonts || !fonts->menu())
        return;
    if (fonts->Count() == 0) // pressed before the start-up's font scan
        installFontsMenu();
    CommandDispatch::enableMenuItems();
    fonts->menu()->popup(QCursor::pos());
}

void TextPalette::onAlignmentClicked(int code) {
    CanvasControl *buttons[] = {can1, can2, can3};
    const Picture highlight = Catalogue::picture(QStringLiteral("grey.png"));
    for (int i = 0; i < 3; ++i)
        buttons[i]->setBackdrop(i + 1 == code ? highlight : Picture());
    for (CanvasControl *b : buttons)
        ButtonAccessible::refresh(b);
    textplace1->setAlignment(code);
    textplace1->dochange();
}

// Only the highlighted button has a backdrop.
int TextPalette::highlightedAlignment() const {
    const CanvasControl *buttons[] = {can1, can2, can3};
    for (int i = 0; i < 3; ++i)
        if (buttons[i] && !buttons[i]->Backdrop().isNull())
            return i + 1;
    return 0;
}

void chooseFont(const QString &family) {
    if (TextPaletteEntry *entry = TextPalette::entryInUse())
        entry->setFontName(family);
}
