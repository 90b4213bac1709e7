#include "gui/window_drag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace kvarvin {

void WindowDrag::press(QWidget& window, const QMouseEvent& event) {
    QWindow* handle = window.windowHandle();
    if (handle != nullptr && handle->startSystemMove())
        return;
    offset_ = event.globalPosition().toPoint() - window.pos();
    active_ = true;
}

void WindowDrag::move(QWidget& window, const QMouseEvent& event) {
    if (active_)
        window.move(event.globalPosition().toPoint() - offset_);
}

}  // namespace kvarvin
