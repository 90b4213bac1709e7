#pragma once

#include <QPoint>

class QEvent;
class QMouseEvent;
class QWidget;

namespace kvarvin {

// Moves a borderless window with the mouse: the window manager's own move where it offers
// one, otherwise by following the pointer until the button is released.
class WindowDrag {
  public:
    void press(QWidget& window, const QMouseEvent& event);
    void move(QWidget& window, const QMouseEvent& event);
    void release() { active_ = false; }
    // Press, move and release on a drag handle move `window`; true when `event` was one of them.
    bool handle(QWidget& window, QEvent& event);

  private:
    QPoint offset_;
    bool active_ = false;
};

}  // namespace kvarvin
