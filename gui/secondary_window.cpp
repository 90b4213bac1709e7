/*
 * Gives each secondary window its frameless shape, controls that are built late, and its
 * placement. The constructor sets only the name, title, fixed size and background. ensureCreated,
 * reached from setVisible or called directly, builds the standard title row and close button once
 * and then the subclass's createContent. The title row, or a handle that replaces it, has this
 * window as its event filter, and the filter passes the handle's events to drag_. showBeside and
 * placeHiddenBeside both compute the position with placeBeside.
 */
#include "gui/secondary_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "gui/platform_services.h"
#include "gui/widgets.h"

namespace kvarvin {

SecondaryWindow::SecondaryWindow(const QString& objectName, const QString& title, QSize clientSize,
                                 PlatformServices& platform)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), platform_(platform) {
    setObjectName(objectName);
    setWindowTitle(title);
    setFixedSize(clientSize);
    setAutoFillBackground(true);
    QPalette pal = palette();
    // The background is given as a packed integer, which colorFromBgr splits into its channels.
    pal.setColor(QPalette::Window, colorFromBgr(14872574));
    setPalette(pal);
}

void SecondaryWindow::createTitleRow() {
    auto* titleRow = new QLabel(windowTitle(), this);
    titleRow->setObjectName(QStringLiteral("TitleRow"));
    titleRow->setAutoFillBackground(true);
    titleRow->setIndent(8);
    QPalette titlePalette = titleRow->palette();
    titlePalette.setColor(QPalette::Window, QColor(0x22, 0x3A, 0x7A));
    titleRow->setPalette(titlePalette);
    setLabelLook(titleRow, 13, true, Qt::white);
    // The row spans the full width and is kTitleHeight tall; the close button sits 28 px in from
    // the right edge, inside the row.
    titleRow->setGeometry(0, 0, width(), kTitleHeight);
    titleRow->installEventFilter(this);
    dragHandle_ = titleRow;

    auto* closeButton = new GlowButton(QStringLiteral("✕"), QColor(0xF4, 0x8A, 0x7E),
                                       QColor(0xC0, 0x39, 0x2B), this);
    closeButton->setObjectName(QStringLiteral("CloseButton"));
    closeButton->setToolTip(QStringLiteral("Закрыть"));
    closeButton->setGeometry(width() - 28, 2, 24, kTitleHeight - 4);
    connect(closeButton, &QPushButton::clicked, this, [this] {
        runHandler(platform_, [this] {
            platform_.click();
            hide();
        });
    });
}

void SecondaryWindow::replaceTitleRow(QWidget* handle) {
    // The standard controls are hidden, not deleted, and are found by object name among direct
    // children only. A window that never built them simply skips this step.
    for (const char* name : {"TitleRow", "CloseButton"}) {
        if (auto* standard = findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly)) {
            standard->hide();
        }
    }
    dragHandle_ = handle;
    handle->installEventFilter(this);
}

void SecondaryWindow::ensureCreated() {
    if (created_)
        return;
    // The flag is set before anything is built, so a nested call made during createContent
    // (TForm3's FormActivate, for one) returns at once instead of building twice.
    created_ = true;
    // The title row is made before the content, so a replaceTitleRow call inside createContent can
    // find it and hide it.
    createTitleRow();
    createContent();
}

void SecondaryWindow::setVisible(bool visible) {
    if (visible)
        ensureCreated();
    QWidget::setVisible(visible);
}

QPoint SecondaryWindow::placeBeside(const QWidget& anchor, QPoint offset) const {
    QPoint place = anchor.pos() + offset;
    // A window that would open partly off the screen is moved just inside it, so that its own
    // title, the only handle to drag it by, can be reached.
    if (const QScreen* screen = anchor.screen()) {
        const QRect area = screen->availableGeometry();
        // The upper bound keeps the window's right edge inside the area. With an area from 0 to
        // 1919 and a width of 338, a request at x 1800 becomes 1582. std::max keeps the bound from
        // falling below left when the window is wider than the area, because std::clamp needs lo
        // <= hi.
        place.setX(
            std::clamp(place.x(), area.left(), std::max(area.left(), area.right() + 1 - width())));
        place.setY(
            std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() + 1 - height())));
    }
    return place;
}

void SecondaryWindow::showBeside(const QWidget& anchor, QPoint offset) {
    move(placeBeside(anchor, offset));
    show();
    raise();
}

void SecondaryWindow::placeHiddenBeside(const QWidget& anchor, QPoint offset) {
    // A visible window is left where the user put it.
    if (isVisible())
        return;
    move(placeBeside(anchor, offset));
    if (QWindow* native = windowHandle())
        native->setGeometry(geometry());
}

bool SecondaryWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only events from the current drag handle go to drag_; when drag_ handles one, the event is
    // consumed.
    if (watched == dragHandle_ && drag_.handle(*this, *event))
        return true;
    return QWidget::eventFilter(watched, event);
}

}  // namespace kvarvin
