#pragma once
// A window built round one canvas, as the widgets it is made of: the window and the canvas in it
// that takes the keys and the pointer. What shows the plot is known to the rest of the program
// as a view, which names no widget; those that put windows over it or wait for its paint reach
// the widgets through this.
class QWidget;

class CanvasWindow {
  public:
    virtual QWidget &widget() = 0;
    virtual QWidget &canvas() = 0;

    // The window `view` is shown in: a view of the program is drawn in a canvas window.
    template <class View> static CanvasWindow &of(View &view) { return dynamic_cast<CanvasWindow &>(view); }
    // The window of `view` as a widget, or nullptr without a view: the parent of a dialog about
    // what the view shows.
    template <class View> static QWidget *widgetOf(View *view) {
        return view ? &of(*view).widget() : nullptr;
    }

  protected:
    CanvasWindow() = default;
    virtual ~CanvasWindow() = default;
};
