#pragma once
// The curtain's three handles, shown in curtain adjust mode: one at each end of the curtain and
// one for the depth it hangs at. Each is a small canvas over the stage; dragging it sets the
// plot's curtain (plot/Relayout.h), and where the plot has the curtain is where they stand.
#include <Qt>
#include <memory>

class CanvasControl;
class QPainter;
class QWidget;
class CurtainHandles;
class StageView;

// One handle: its canvas and the press its drag started from.
class CurtainHandle {
  public:
    enum class Part { LeftEnd, RightEnd, Depth };
    CurtainHandle(CurtainHandles &handles, Part part, QWidget *stage);
    CanvasControl *control() const { return control_; }

  private:
    Qt::CursorShape dragCursor() const;
    bool press(int x, int y);
    void drag(int x, int y);
    void release();
    void paint(QPainter &g);

    CurtainHandles &handles_;
    const Part part_;
    CanvasControl *control_ = nullptr;
    int start_ = 0; // the press's x (an end) or y (the depth)
};

// The three handles and curtain adjust mode, which shows them.
class CurtainHandles {
  public:
    // Over the stage `view` shows.
    explicit CurtainHandles(StageView &view);
    ~CurtainHandles();
    // Made where the window's controls have them: the depth's first, the ends' later.
    CanvasControl *makeDepth(QWidget *stage);
    void makeEnds(QWidget *stage, CanvasControl *&leftEnd, CanvasControl *&rightEnd);
    // Put where the plot has them; adjust mode ends when the plot has no curtain.
    void place();
    // Curtain adjust mode begins: the handles show, over a stage grown to leave the curtain
    // room above a composed floor. Without a curtain there is nothing to adjust.
    void adjust();
    // Adjust mode ends: the handles go.
    void leave();
    // The two ends' handles hidden (the drawing tools come out or go).
    void hideEnds();
    // Painted again.
    void refresh();
    // Whether curtain adjust mode is on.
    bool adjusting() const { return adjusting_; }
    // A handle has set the curtain (its left end or its depth, or an end over a floor), or the
    // plot was read with a curtain so set: a resize then keeps the curtain as it is rather than
    // spreading it across the stage again. Nothing clears it while the window lives.
    bool setByHand() const { return setByHand_; }
    void keepAsSet() { setByHand_ = true; }

  private:
    friend class CurtainHandle;
    friend struct StageWindowTestAccess;
    StageView &view_;
    bool setByHand_ = false;
    bool adjusting_ = false;
    std::unique_ptr<CurtainHandle> depth_, leftEnd_, rightEnd_;
};
