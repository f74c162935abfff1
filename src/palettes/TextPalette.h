#pragma once
// The text palette: the floating window in which the user writes a text block, styles it with
// the tools above the entry and the alignment buttons below it, and hands it to the stage with
// OK. The text and its style live in the entry `textplace1`; an armed block shows only as the
// visible "Cancel Text" button together with the open document's pending insert.
//
// TextPalette.cpp: construction, buttons, the Edit tool, events, reset_all;
// TextPalette_tools.cpp: the style tools, the alignment buttons and the font menu.
#include <QColor>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class CanvasControl;
class Document;
class StageItem;
class QCheckBox;
class QGroupBox;
class QPushButton;
class TextPaletteEntry;

class TextPalette : public QWidget {
    Q_OBJECT
  public:
    // The palette: the open one, else a new one that writes on `writesOn`, built and shown.
    static TextPalette &instance(Document &writesOn);
    // The palette when one exists (never builds one).
    static TextPalette *existing();
    // The entry field of the palette opened last, while that palette lives: where a font chosen
    // in the Fonts menu goes.
    static TextPaletteEntry *entryInUse();

    static constexpr int kWidth = 344;
    static constexpr int kHeight = 297;
    // A placed text block keeps its text in the plot file in at most this many bytes (UTF-8).
    static constexpr int kMaxTextBytes = 255;

    ~TextPalette() override;

    // The document the palette's text blocks are armed for and placed on.
    Document &document;

    // ---- Controls (created in this order) ----
    QGroupBox *styleGroup = nullptr;
    CanvasControl *canedit = nullptr;
    CanvasControl *cancolor = nullptr;
    CanvasControl *canbold = nullptr;
    CanvasControl *cansmall = nullptr;
    CanvasControl *canbig = nullptr;
    CanvasControl *canfont = nullptr;
    QGroupBox *alignGroup = nullptr;
    CanvasControl *can1 = nullptr;
    CanvasControl *can3 = nullptr;
    CanvasControl *can2 = nullptr;
    QCheckBox *CheckStyle = nullptr;
    QCheckBox *CheckText = nullptr;
    QPushButton *buttoncancel = nullptr;
    QPushButton *closeButton = nullptr;
    QPushButton *acceptButton = nullptr;
    TextPaletteEntry *textplace1 = nullptr;

    // ---- Handlers ----
    void onEditSelectedClicked();
    void onColourClicked();
    void onBoldClicked();
    void onSmallerClicked();
    void onBiggerClicked();
    void onFontClicked();
    void onAlignmentClicked(int code); // can1 (1), can2 (2), can3 (3)
    void onCancelTextClicked();
    void onCloseClicked();
    void onOkClicked();

    // Empties the entry, puts back the reset style, unticks SaveText and ends any armed block.
    void reset_all();
    // Something other than the palette's block is armed in its place: Cancel Text would take
    // back that, not the block, so it goes (the entry keeps its text). With nothing armed it
    // stays where the boxes keep the text, to let the user drop it.
    void followArmed();
    // The alignment the buttons show: 1, 2 or 3, or 0 when none is highlighted.
    int highlightedAlignment() const;

    // The text block the Edit tool took into the entry. It stays in the plot, out of sight
    // while the palette is open, until the edited block is placed in its stead; Cancel Text,
    // closing the palette or emptying its text shows it again where it was.
    std::shared_ptr<StageItem> editedBlock() const { return edited_; }
    // The placing click made a text block from the entry: the edited block gives way to it.
    void editedBlockPlaced();
    // The edited block comes back on the stage as it was.
    void restoreEditedBlock();
    // The edited block is in sight again, as it was, while the palette hides with its text kept
    // (SaveText): that text, once placed, still takes the block's place.
    void showEditedBlock();

    // The window events (the Qt events below call them).
    void onOpened();
    void onClosed();
    void onResizing();
    void onResized();
    void onPointerEntered();
    void onPointerLeft();

    // The system colour picker: the chosen colour, or nothing when cancelled. Tests replace it.
    using ColorPicker =
        std::function<std::optional<QColor>(QWidget *parent, const QString &prompt, const QColor &preset)>;
    static void setColorPicker(ColorPicker picker);

  protected:
    TextPalette(Document &writesOn, QWidget *parent);
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;

  private:
    void makeControls();
    void makeTools();
    void layoutForSize();
    void keepWithinLimit();
    QString acceptedText_; // the entry's text as last accepted within the limit
    bool opened_ = false;
    bool closed_ = false;
    std::shared_ptr<StageItem> edited_;
};

// Sets the text palette's entry to the font of a Fonts menu entry (AddFont's action).
void chooseFont(const QString &family);
