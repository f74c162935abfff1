#pragma once
// A canvas control as the stage window's handlers expect it: a plain widget that
// hands its paint, mouse, key and drop events to handler functions. MouseDown returns
// true to receive the MouseDrag and MouseUp that follow; MouseMove is raised only while
// no button is held. A backdrop picture, when set, is drawn before Paint.
#include "platform/Picture.h"

#include <QWidget>
#include <functional>

class QMimeData;

class CanvasControl : public QWidget {
    Q_OBJECT
  public:
    explicit CanvasControl(QWidget *parent = nullptr, const QString &name = {});

    std::function<void(QPainter &)> Paint;
    std::function<bool(int x, int y)> MouseDown;
    std::function<void(int x, int y)> MouseDrag;
    std::function<void(int x, int y)> MouseUp;
    std::function<void(int x, int y)> MouseMove;
    std::function<void(int x, int y)> DoubleClick;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;
    std::function<bool(QKeyEvent *)> KeyDown;
    // Drag and drop: accept decides whether a drag may drop here; drop handles it.
    std::function<bool(const QMimeData *, QObject *source)> AcceptDrop;
    std::function<void(const QMimeData *, QObject *source, Qt::KeyboardModifiers, int x, int y)> DropObject;
    // Context menu request (right click), handed the global position.
    std::function<void(const QPoint &)> ContextMenu;

    // Draws the style's focus frame while the control has the keyboard focus (for canvases that
    // act as buttons and take the focus with Tab).
    bool ShowsFocus = false;
    // Draws a dotted line just inside the edge while the control has the keyboard focus and the
    // keyboard is in use on it: the focus came by Tab, or a key was pressed since the last click
    // (for a canvas as large as its window, where the style's frame would not be noticed, and
    // which a mouse user need not see framed).
    bool DottedFocus = false;

    // Makes the canvas a picture button: `act` runs when the mouse is released on it, or when
    // Space or Return is pressed while it has the focus, which Tab gives it (with a focus frame).
    void actAsButton(std::function<void()> act);

    void setBackdrop(const Picture &picture);
    // False for a canvas whose Paint draws the backdrop itself, in its place among its layers.
    bool PaintsBackdrop = true;
    const Picture &Backdrop() const { return backdrop_; }

    // Modifier state of the event being handled (Shift, Alt, Ctrl).
    Qt::KeyboardModifiers modifiers() const { return mods_; }
    // True while a MouseDown that returned true is being followed.
    bool tracking() const { return tracking_; }

  protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseDoubleClickEvent(QMouseEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    void keyPressEvent(QKeyEvent *) override;
    void focusInEvent(QFocusEvent *) override;
    void focusOutEvent(QFocusEvent *) override;
    void dragEnterEvent(QDragEnterEvent *) override;
    void dragMoveEvent(QDragMoveEvent *) override;
    void dropEvent(QDropEvent *) override;
    void contextMenuEvent(QContextMenuEvent *) override;

  private:
    void drawDottedFocus(QPainter &g);
    Picture backdrop_;
    Qt::KeyboardModifiers mods_;
    bool tracking_ = false;
    bool keyboardInUse_ = false;
};
