#pragma once
// The stage-size label over the stage's bottom right: the stage's width and depth (measured,
// given with a floor, or the user's own text), just above the list band or, where it would cross
// the floor's frame there, inside the floor clear of it. It shows only while the plot shows the
// stage's size and it has a text: an empty label would be a white box over the stage.
#include <QString>

class Plot;
struct ProgramPrefs;
class QLabel;
class QWidget;

class StageSizeLabel {
  public:
    // `prefs`: the preferences in force, whose units the label gives.
    StageSizeLabel(const Plot &plot, const ProgramPrefs &prefs);
    // The label itself (the window's sizeLabelControl), made over the stage canvas among the
    // window's controls.
    QLabel *make(QWidget &canvas);
    // Moved to its place above the band (or inside the floor), only when that changes.
    void place();
    // Shown or hidden as the plot and its text have it.
    void showIfDue();
    // The text: the stage measured, the user's own, or the floor's or stage area's size.
    void measure();
    void showUserSize();
    void showStageSize();
    void moveTo(int y);
    void hide();
    void placeAtBottom();

  private:
    // The floor's size as the label gives it, or nothing without a floor or its size.
    QString floorSizeText() const;

    const Plot &plot_;
    const ProgramPrefs &prefs_;
    QWidget *canvas_ = nullptr;
    QLabel *label_ = nullptr;
};
