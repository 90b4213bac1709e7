#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <array>
#include <vector>

#include "core/work_ahead.h"

namespace kvarvin {

// A control with its object name, the name the program and the tests know it by.
template <class T>
T* named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}
template <class T>
T* named(T* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// A picture of `size` shading from `from` at the top to `to` at the bottom.
QPixmap gradientStrip(QSize size, const QColor& from, const QColor& to);

// Reads a picture file in the format its name ends with, so that only that format's decoder
// is loaded: the first screen shows PNG pictures only, and the JPEG, GIF and ICO decoders are
// loaded when a picture of theirs is first read. A file whose ending does not tell its
// format is recognised by its content. A null pixmap when the file cannot be read.
QPixmap readPicture(const QString& path);

// Picture files read ahead, each as readPicture() reads it, on a thread of their own while
// the window builds its controls. take() waits for the reading and hands a picture over; a
// path that was not read ahead (or a reading without a thread) is read on the spot.
class PicturesAhead {
  public:
    explicit PicturesAhead(QStringList paths);

    QPixmap take(const QString& path);

  private:
    const QStringList paths_;
    std::vector<QImage> images_;
    WorkAhead reading_;  // last: it fills the members above
};

// A picture control: shows an image file stretched to its size; a picture that does not load
// leaves the control empty. When made clickable it shows the hand cursor and reports clicks.
class PictureLabel : public QLabel {
    Q_OBJECT
  public:
    explicit PictureLabel(QWidget* parent = nullptr);
    // Returns false (and shows nothing) when the file cannot be read.
    bool loadPicture(const QString& path);
    // The same for a picture read already.
    bool showPicture(const QPixmap& picture);
    void setClickable(const QString& hint);

  signals:
    void pressed(Qt::MouseButton button);
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool clickable_ = false;
};

// A vertical set of tabs on the left: a picture and a word-wrapped caption per tab.
class SideTabSet : public QWidget {
    Q_OBJECT
  public:
    SideTabSet(const QStringList& captions, QWidget* parent = nullptr);

    int currentIndex() const { return current_; }
    // Selects a tab as if the user picked it (reports the change).
    void selectTab(int index);
    int count() const { return static_cast<int>(captions_.size()); }
    void setTabPicture(int index, const QPixmap& picture);
    QPixmap tabPicture(int index) const { return pictures_.value(index); }
    void setBackgroundColor(const QColor& color);
    QRect tabRect(int index) const;

    static constexpr int kTabWidth = 200;
    static constexpr int kTabHeight = 50;

  signals:
    void currentChanged(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QStringList captions_;
    QVector<QPixmap> pictures_;
    QColor background_{0xEE, 0xF2, 0xFD};
    int current_ = 0;
};

// A push button with a soft vertical gradient. A single colour replaces all four gradient
// colours, which makes it flat.
class GlowButton : public QPushButton {
    Q_OBJECT
  public:
    GlowButton(const QString& caption, QColor top, QColor bottom, QWidget* parent = nullptr);
    void setSingleColor(const QColor& color);
    // Paints the plain, the highlighted and the pressed look while nothing waits, so that the
    // first press or focus change costs no more than the next.
    void paintLooksAhead();

  signals:
    void mousePressed();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // What a picture of the button depends on besides its state; a change drops the pictures.
    struct Face {
        QSize size;
        qreal pixelRatio = 0;
        QString text;
        qint64 iconKey = 0;
        QSize iconSize;
        QFont font;
        bool operator==(const Face&) const = default;
    };
    // The picture of a look, painted the first time it is asked for.
    const QPixmap& look(bool down, bool highlighted, bool enabled);
    void paintFace(QPainter& p, bool down, bool highlighted, bool enabled) const;

    QColor top_;
    QColor bottom_;
    // The button is drawn again on every press, release, hover and focus change; each look
    // is painted once (anti-aliased outline, wrapped caption) and then only copied.
    Face face_;
    std::array<QPixmap, 8> looks_;
};

// Font size in pixels, weight and colour of a caption, without a style sheet.
void setLabelLook(QLabel* label, int pixelSize, bool bold, const QColor& color);

// 0x00BBGGRR, the red byte lowest, as the settings file writes colours.
QColor colorFromBgr(std::uint32_t bgr);

}  // namespace kvarvin
