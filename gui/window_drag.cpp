/*
 * Drags a borderless window: a press first asks the window manager for its own move, and only when
 * that is refused are later moves followed by hand until release.
 */
#include "gui/window_drag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace kvarvin {

void WindowDrag::press(QWidget& window, const QMouseEvent& event) {
    QWindow* handle = window.windowHandle();
    if (handle != nullptr && handle->startSystemMove())
        return;
    // Keeps the grab point: a press at (500,300) on a window at (400,250) stores (100,50), so the
    // window stays under the pointer.
    offset_ = event.globalPosition().toPoint() - window.pos();
    active_ = true;
}

void WindowDrag::move(QWidget& window, const QMouseEvent& event) {
    if (active_)
        window.move(event.globalPosition().toPoint() - offset_);
}

bool WindowDrag::handle(QWidget& window, QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
            press(window, static_cast<QMouseEvent&>(event));
            return true;
        case QEvent::MouseMove:
            move(window, static_cast<QMouseEvent&>(event));
            return true;
        case QEvent::MouseButtonRelease:
            release();
            return true;
        default:
            return false;
    }
}

}  // namespace kvarvin
