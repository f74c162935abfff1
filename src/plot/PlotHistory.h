#pragma once
// The steps of the plot's history as its QUndoStack holds them. Each is one user action: the
// item step an action on items recorded, or the change of the plot found where an action
// ended. The whole plot before and after an action on items rides on its item step too (what
// else it changed: the list of labels, other items' lock values, the dressing), so that one Undo
// takes back the whole action and gives back the very plot.
#include "plot/EditHistory.h"

#include <QStringList>
#include <QUndoCommand>
#include <optional>

class PlotStep : public QUndoCommand {
  public:
    // The item names the step stands for on `culprit` (done) or `suspect` (undone).
    virtual QStringList names() const { return {}; }
    // Whether the last undo() or redo() changed the plot.
    bool tookEffect() const { return effect_; }
    // The plot before and after the action, put back with the step.
    void attachPlot(SharedSnapshot before, SharedSnapshot after) {
        plot_.emplace(std::move(before), std::move(after));
    }
    // What the plot became since the action without a step of its own (the band a Save wrote
    // for the list typed) goes with the action: Redo gives back `after`. False when the step
    // keeps no plot to give back.
    virtual bool extendTo(SharedSnapshot after) {
        if (!plot_)
            return false;
        plot_->second = std::move(after);
        return true;
    }

  protected:
    PlotStep() = default;
    // The first redo() is the action itself, already done when the step is pushed.
    bool firstRedo() { return std::exchange(first_, false); }
    // Puts the plot back as it was before (undo) or after the action; false without it.
    bool plotBack(bool undo);
    // Puts the whole plot back as `snapshot` holds it.
    static void restore(const SharedSnapshot &snapshot);

    bool effect_ = true;

  private:
    bool first_ = true;
    std::optional<std::pair<SharedSnapshot, SharedSnapshot>> plot_;
};

// The items an action moved, added, removed or changed in place.
class ItemStep : public PlotStep {
  public:
    explicit ItemStep(EditHistory::Step step) : step_(std::move(step)) {}
    void undo() override;
    void redo() override;
    QStringList names() const override;

  private:
    EditHistory::Step step_; // as it takes back the action while done, brings it back while undone
    bool gone_ = false;      // everything it changed has left the plot
};

// A change of the plot found where an action ended: the plot before it and after it.
class PlotChange : public PlotStep {
  public:
    // `textOnly`: the action changed nothing but the input list's text, so that typing into
    // the list is one step until something else happens.
    PlotChange(SharedSnapshot before, SharedSnapshot after, bool textOnly)
        : before_(std::move(before)), after_(std::move(after)), textOnly_(textOnly) {}
    void undo() override;
    void redo() override;
    int id() const override { return textOnly_ ? 1 : -1; }
    bool mergeWith(const QUndoCommand *other) override;
    // The action now changed more than the list's text: typing after it is a step of its own.
    bool extendTo(SharedSnapshot after) override {
        after_ = std::move(after);
        textOnly_ = false;
        return true;
    }

  private:
    SharedSnapshot before_, after_;
    bool textOnly_;
    bool sealed_ = false; // undone or redone since: typing after it is a step of its own
};
