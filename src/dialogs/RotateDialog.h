#pragma once
// The rotate dialog "Rotate": turns the picture of one placed item by a whole number of
// degrees between -180 and 180 with a slider, showing the turned picture live on the stage
// in the item's place. OK keeps the turned picture (one step for Undo), Cancel puts the old
// one back.
#include "platform/Picture.h"
#include "plot/StageItem.h"

#include <QDialog>

class QPushButton;
class QSlider;

class RotateDialog : public QDialog {
    Q_OBJECT
  public:
    // The dialog: the open one, else a new one on the stage window's pass_inst (its open step
    // runs); either way in front, with the slider holding the keys.
    static RotateDialog &instance();
    static RotateDialog *existing();

    static constexpr int kWidth = 400;
    static constexpr int kHeight = 82;

    ~RotateDialog() override;

    QSlider *angleSlider = nullptr;
    QPushButton *acceptButton = nullptr; // "OK"
    QPushButton *rejectButton = nullptr; // "Cancel"

    void onAngleChanged();
    bool onAngleSliderPressed();
    void onAngleSliderDragged();
    void onOkClicked();
    void onCancelClicked();
    void onOpened();
    void onClosed();
    // Rebuilds the preview from the unturned copy and the slider's value.
    void Run();

    const InstrumentPtr &item() const { return inst; }

    // The slider's value as a reader hears it: "40 degrees counterclockwise".
    static QString angleWords(int value);

    // Where a dialog of `size` goes to keep `keepClear` in sight on `screen` (global
    // coordinates): beside it where the screen allows, else covering as little of it as it can.
    static QPoint placeBeside(QRect keepClear, QSize size, QRect screen);

  protected:
    explicit RotateDialog(QWidget *parent);
    void closeEvent(QCloseEvent *e) override;
    void reject() override;

    InstrumentPtr inst;
    Picture hold_this;
    Picture tempic;

  private:
    void makeControls();
    void placeBesideItem();
    // Cancel's work short of closing: the item back as it was, the preview gone.
    void putBack();
    bool ended_ = false; // OK kept a turn or Cancel put the item back
};
