#pragma once
// A text area that is never seen: it holds text for the plot's name and for printing. It is made
// the first time it is used, or else right after the window's first paint, so that the first
// sight of the stage does not wait for it; every use goes through get().
#include <QTextEdit>
#include <functional>

class HiddenTextArea {
  public:
    QTextEdit *get();
    QTextEdit *operator->() { return get(); }
    QTextEdit &operator*() { return *get(); }
    // How the area is made, where the window's controls would have it.
    void makeWith(std::function<QTextEdit *()> make) { make_ = std::move(make); }

  private:
    std::function<QTextEdit *()> make_; // emptied once it has made the area
    QTextEdit *area_ = nullptr;
};
