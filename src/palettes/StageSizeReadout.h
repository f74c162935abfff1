#pragma once
// The stage-size readout: a small window with one three-line label that tells how wide and
// how deep the stage is in whole feet or metres. The stage window shows it as a sheet while
// it is being resized and closes it a second later (it finds it as its child "StageSizeReadout").
#include <QString>
#include <QWidget>

class QLabel;
class StageView;

class StageSizeReadout : public QWidget {
    Q_OBJECT
  public:
    // The readout: the open one, else a new one, which composes its text and shows itself.
    static StageSizeReadout &instance();
    // The readout when one is open (never builds one).
    static StageSizeReadout *existing();

    QLabel *readoutLabel = nullptr;

    // The label's text, as composed (with its carriage returns).
    QString text() const { return text_; }
    void setText(const QString &text);

    // Attached to the stage window as a sheet (top centre of its canvas), or on its own.
    void ShowWithin(StageView &parent);
    void showOnItsOwn();

    void showStageSize();

  protected:
    explicit StageSizeReadout(QWidget *parent);
    // A sheet has no frame of its own: a thin edge sets it off from the white stage.
    void paintEvent(QPaintEvent *e) override;

  private:
    QString text_;
    bool sheet_ = false;
};
