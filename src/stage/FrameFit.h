#pragma once
// A window's fit to its screen: no larger than the screen with the window manager's frame, and
// moved to lie whole on it, so that its title bar can always be grabbed. The frame is known only
// once the window is shown, and a size the program gave before that may arrive later still.
#include <QDeadlineTimer>
#include <QMargins>
#include <QSize>

class QWidget;

class FrameFit {
  public:
    explicit FrameFit(QWidget &window);
    // Fitted now: each side held to the screen (as both are from the window's opening on) is
    // held with the frame too.
    void keepOnScreen();
    // The program gave the window its size (a plot read, a new stage size): fitted again once
    // the events of the moment are through, and again when the window system hands the size
    // over later still. `asked` is the size the program asked for, when the window system may
    // not have handed it over yet; by default the size the window has.
    void gaveSize(QSize asked = QSize());
    // The window has a new size: fitted again when it is the size the program gave; a size the
    // user gave is left alone, and from then on the window is at a size of the user's.
    void resized();
    // The window is at the size the program gave it last, and the user has not resized it
    // since (a user who resizes it back to that size has still resized it).
    bool atGivenSize() const;
    // The window moved: a frame that changed since the last fit is fitted again, and so is a
    // window that lies off the screen while the window manager is still placing a size the
    // program gave; a move alone after that (the user's drag) is left alone.
    void moved();

  private:
    // Fitted again once the events of the moment are through.
    void later();
    bool wholeOnScreen() const;

    QWidget &window_;
    QMargins fitted_;         // the frame the window was last fitted with
    QSize given_;             // the size the program gave last, until the user gives another
    QDeadlineTimer settling_; // until then the window manager may still be placing that size
    bool queued_ = false;
};
