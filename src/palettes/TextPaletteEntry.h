#pragma once
// The text palette's entry: a multi-line text area whose whole text has one style (font,
// size, bold, colour, alignment). dochange renders it, cropped to the ink, into the pending
// picture; lineitup keeps its alignment in step with the palette's alignment buttons.
#include "plot/TextStyle.h"

#include <QTextEdit>
#include <functional>

struct PendingInsert;

class TextPaletteEntry : public QTextEdit {
    Q_OBJECT
  public:
    explicit TextPaletteEntry(QWidget *parent = nullptr);

    const TextStyle &style() const { return style_; }
    void setFontName(const QString &name);
    void setTextSize(double points);
    void setBold(bool on);
    void setTextColor(const QColor &c);
    void setAlignment(int code);
    double textSize() const { return style_.size; }
    bool bold() const { return style_.bold; }
    int alignment() const { return style_.alignment; }

    // Renders the entry into the pending picture, its lines wrapped as the entry wraps them (see
    // the .cpp for when it leaves the picture alone).
    void dochange();
    // The width, in stage pixels, within which the entry wraps its lines.
    int lineWidth() const;
    // The alignment the palette's buttons show (0: none highlighted) becomes the entry's.
    void lineitup();
    // Where lineitup reads the buttons; set by the palette.
    std::function<int()> highlightedAlignment;
    // What the entry renders into: the pending insert of the document the palette writes on;
    // set by the palette.
    PendingInsert *pending = nullptr;

    // The palette creates the entry: size 12 unless a Save box asks to keep the style.
    void onPaletteOpened(bool keepSize);

  protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;

  private:
    void applyFont();
    TextStyle style_;
    bool aligning_ = false;
};
