/*
 * Holds the program's small hand-made widgets and picture helpers. PictureLabel shows a picture
 * and, once setClickable has been called, reports left clicks. PicturesAhead reads images in
 * advance and hands them over as pixmaps. SideTabSet paints a vertical stack of tabs and tracks
 * the selected one. GlowButton paints its own gradient faces and caches one pixmap per state,
 * dropping the cache whenever its size, text, icon or font change.
 */
#include "gui/widgets.h"

#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <utility>

namespace kvarvin {

QColor colorFromBgr(std::uint32_t bgr) {
    // The low byte becomes red, the next byte green and the third byte blue; 0x0000FF gives pure
    // red.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void setLabelLook(QLabel* label, int pixelSize, bool bold, const QColor& color) {
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    // Resizes the label to fit its text in the new font.
    label->adjustSize();
}

QPixmap gradientStrip(QSize size, const QColor& from, const QColor& to) {
    QPixmap strip(size);
    QPainter p(&strip);
    // The gradient runs from top to bottom.
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    p.fillRect(strip.rect(), gradient);
    return strip;
}

PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent) {
    setScaledContents(true);
}

namespace {

QImage readPictureImage(const QString& path) {
    const QFileInfo file(path);
    // The format comes from the file's lower-cased suffix, with detection turned off. If that read
    // fails for an existing file, the QImage constructor below tries again with detection, which
    // covers a picture whose suffix does not match its contents.
    QImageReader reader(path, file.suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull() && file.exists())
        image = QImage(path);
    return image;
}

}  // namespace

QPixmap readPicture(const QString& path) {
    return QPixmap::fromImage(readPictureImage(path));
}

PicturesAhead::PicturesAhead(QStringList paths)
    : paths_(std::move(paths)),
      images_(static_cast<std::size_t>(paths_.size())),
      // Images only: pixmaps belong to the thread that shows them.
      reading_([this] {
          // Each path has its own slot in images_, sized to the list, so every read writes only
          // its own entry.
          for (qsizetype i = 0; i < paths_.size(); ++i)
              images_[static_cast<std::size_t>(i)] = readPictureImage(paths_[i]);
      }) {}

QPixmap PicturesAhead::take(const QString& path) {
    // Waits for the reading to finish before it touches images_.
    reading_.wait();
    const qsizetype index = paths_.indexOf(path);
    // A path that is not in the list, or a reading that never started, is read here on the spot
    // instead.
    if (!reading_.started() || index < 0)
        return readPicture(path);
    // The image is moved out of its slot, so taking the same path a second time gives a null
    // pixmap. With duplicate paths, indexOf finds only the first.
    return QPixmap::fromImage(std::move(images_[static_cast<std::size_t>(index)]));
}

bool PictureLabel::loadPicture(const QString& path) {
    return showPicture(readPicture(path));
}

bool PictureLabel::showPicture(const QPixmap& picture) {
    // A picture that cannot be read empties the label rather than keeping the old one.
    if (picture.isNull()) {
        clear();
        return false;
    }
    setPixmap(picture);
    return true;
}

void PictureLabel::setClickable(const QString& hint) {
    clickable_ = true;
    setCursor(Qt::PointingHandCursor);
    setToolTip(hint);
}

void PictureLabel::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->button());
    QLabel::mousePressEvent(event);
}

void PictureLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left release inside the label counts as a click, so dragging off the label cancels
    // it. A press always emits pressed, clickable or not.
    if (clickable_ && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint())) {
        emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

SideTabSet::SideTabSet(const QStringList& captions, QWidget* parent)
    : QWidget(parent), captions_(captions), pictures_(captions.size()) {
    setCursor(Qt::PointingHandCursor);
}

void SideTabSet::selectTab(int index) {
    // Out-of-range indices and the tab already selected are ignored, so currentChanged fires only
    // on a real change.
    if (index < 0 || index >= count() || index == current_)
        return;
    current_ = index;
    update();
    emit currentChanged(index);
}

void SideTabSet::setTabPicture(int index, const QPixmap& picture) {
    if (index < 0 || index >= count())
        return;
    pictures_[index] = picture;
    update();
}

void SideTabSet::setBackgroundColor(const QColor& color) {
    background_ = color;
    update();
}

QRect SideTabSet::tabRect(int index) const {
    // Tabs are stacked 6 px apart, starting 4 px from the top; tab 2 starts at 4 + 2 * (kTabHeight
    // + 6).
    return QRect(0, 4 + index * (kTabHeight + 6), kTabWidth, kTabHeight);
}

void SideTabSet::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(event->rect(), background_);
    for (int i = 0; i < count(); ++i) {
        // Each tab is inset 2 px at both sides, inside its tabRect.
        const QRect r = tabRect(i).adjusted(2, 0, -2, 0);
        // Everything of a tab lies inside its rectangle; a repaint of a strip of the set (a
        // button overlapping its edge, say) draws only the tabs it touches.
        if (!event->region().intersects(r))
            continue;
        const bool active = i == current_;
        QPainterPath shape;
        shape.addRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
        p.fillPath(shape, active ? QColor(255, 255, 255) : background_.lighter(104));
        p.setPen(active ? QColor(0x2B, 0x4C, 0x9A) : QColor(0xA8, 0xB6, 0xDA));
        p.drawPath(shape);
        if (active)
            p.fillRect(QRect(r.left() + 1, r.top() + 8, 4, r.height() - 16),
                       QColor(0x2B, 0x4C, 0x9A));
        // The picture fills a 48x48 square at the tab's left; the caption starts 62 px in, to the
        // right of it.
        const QPixmap& picture = pictures_[i];
        if (!picture.isNull())
            p.drawPixmap(QRect(r.left() + 8, r.top() + 1, 48, 48), picture);
        p.setPen(active ? QColor(0x12, 0x24, 0x5A) : QColor(0x33, 0x3D, 0x55));
        QFont f = font();
        f.setBold(active);
        p.setFont(f);
        p.drawText(QRect(r.left() + 62, r.top() + 2, r.width() - 66, r.height() - 4),
                   Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, captions_[i]);
    }
}

void SideTabSet::mousePressEvent(QMouseEvent* event) {
    for (int i = 0; i < count(); ++i) {
        if (tabRect(i).contains(event->position().toPoint())) {
            selectTab(i);
            return;
        }
    }
    // A press in the gap between tabs, or below the last one, gets the default handling.
    QWidget::mousePressEvent(event);
}

GlowButton::GlowButton(const QString& caption, QColor top, QColor bottom, QWidget* parent)
    : QPushButton(caption, parent), top_(top), bottom_(bottom) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void GlowButton::setSingleColor(const QColor& color) {
    top_ = color;
    bottom_ = color;
    // Clearing the cache makes every state paint again with the new colour.
    looks_ = {};
    update();
}

void GlowButton::mousePressEvent(QMouseEvent* event) {
    emit mousePressed();
    QPushButton::mousePressEvent(event);
}

// Painted by hand rather than with a style sheet: style sheets make start-up noticeably slower.
void GlowButton::paintEvent(QPaintEvent*) {
    // A button counts as highlighted while the mouse is over it or while it has the keyboard
    // focus.
    QPainter(this).drawPixmap(0, 0, look(isDown(), underMouse() || hasFocus(), isEnabled()));
}

void GlowButton::paintLooksAhead() {
    look(false, false, true);
    look(false, true, true);
    look(true, true, true);
}

// Cached faces are kept only while size, pixel ratio, text, icon, icon size and font stay the
// same. The slot index is 4 for down plus 2 for highlighted plus 1 for enabled, so a pressed,
// highlighted, enabled button uses slot 7.
const QPixmap& GlowButton::look(bool down, bool highlighted, bool enabled) {
    const Face face{size(), devicePixelRatioF(), text(), icon().cacheKey(), iconSize(), font()};
    if (!(face == face_)) {
        face_ = face;
        looks_ = {};
    }
    QPixmap& look = looks_[(down ? 4 : 0) | (highlighted ? 2 : 0) | (enabled ? 1 : 0)];
    // A button of empty size gets a null pixmap, and nothing is cached for it.
    if (look.isNull() && !size().isEmpty()) {
        // The pixmap is allocated in device pixels; an 80x25 button at ratio 2 gets 160x50.
        look = QPixmap(size() * face.pixelRatio);
        look.setDevicePixelRatio(face.pixelRatio);
        look.fill(Qt::transparent);
        QPainter p(&look);
        paintFace(p, down, highlighted, enabled);
    }
    return look;
}

void GlowButton::paintFace(QPainter& p, bool down, bool highlighted, bool enabled) const {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    // When the button is pressed, both gradient stops use the bottom colour, so the face looks
    // flat.
    fill.setColorAt(0.0, down ? bottom_ : top_);
    fill.setColorAt(1.0, bottom_);
    p.setBrush(fill);
    p.setPen(QPen(highlighted ? QColor(0x2B, 0x4C, 0x9A) : bottom_.darker(135), 1));
    p.drawRoundedRect(r, 6, 6);
    // A picture button shows its picture in the middle instead of a caption.
    if (!icon().isNull()) {
        const QSize size = iconSize();
        // The icon is drawn at its set size, centred in the button.
        const QRect place(rect().center() - QPoint(size.width() / 2, size.height() / 2), size);
        icon().paint(&p, place, Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);
        return;
    }
    p.setFont(font());
    p.setPen(enabled ? QColor(0x10, 0x20, 0x4A) : QColor(0x80, 0x88, 0x99));
    p.drawText(rect().adjusted(6, 0, -6, 0), Qt::AlignCenter | Qt::TextWordWrap, text());
}

}  // namespace kvarvin
