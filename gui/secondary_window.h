#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

#include "gui/window_drag.h"

namespace kvarvin {

class PlatformServices;

// A borderless secondary window created hidden at start and kept for the whole run; it is
// only shown and hidden. Without a system frame it carries its own title row, which drags
// the window, and a close button; they are made with the window's other controls.
class SecondaryWindow : public QWidget {
    Q_OBJECT
  public:
    SecondaryWindow(const QString& objectName, const QString& title, QSize clientSize,
                    PlatformServices& platform);

    // Places the window at `offset` from the top-left corner of `anchor` and shows it,
    // without making it modal.
    void showBeside(const QWidget& anchor, QPoint offset);
    // Puts the hidden window, its native window too, where showBeside() would show it now.
    // Qt moves a hidden native window only as it shows it, and the server's answer to that
    // move costs the showing several round trips; placed ahead, the window shows unmoved.
    void placeHiddenBeside(const QWidget& anchor, QPoint offset);

    // A window's controls are built the first time it is shown or used, which keeps them out
    // of the program's start-up; the window itself exists from the start.
    void ensureCreated();
    // Controls made while a window is being shown would stay hidden, so they are made first.
    void setVisible(bool visible) override;

  protected:
    PlatformServices& platform() { return platform_; }
    virtual void createContent() {}
    static constexpr int kTitleHeight = 26;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // For a window with its own title artwork: the standard title row and close button go,
    // and `handle` drags the window instead.
    void replaceTitleRow(QWidget* handle);

  private:
    void createTitleRow();
    QPoint placeBeside(const QWidget& anchor, QPoint offset) const;

    PlatformServices& platform_;
    WindowDrag drag_;
    QWidget* dragHandle_ = nullptr;
    bool created_ = false;
};

}  // namespace kvarvin
