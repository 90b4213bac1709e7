#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

namespace kvarvin {

// A raster canvas with the pixel rules the drawings are specified in: a line does not paint
// its end point, a rectangle's right and bottom limits are exclusive, text cells are opaque
// and text rotates counter-clockwise about its top-left point. One-pixel lines are set pixel
// by pixel so that every end and corner is exactly where the drawing puts it.
class Canvas {
  public:
    // A white picture of the given size.
    Canvas(int width, int height);

    const QImage& image() const { return image_; }
    QRgb pixel(int x, int y) const { return image_.pixel(x, y); }

    void setPen(const QColor& color, int width = 1);
    void setBrush(const QColor& color) { brush_ = color; }
    // Font by name and size in points; escapement in tenths of a degree (900 runs upwards).
    void setFont(const QString& family, int points, int escapement = 0, bool bold = false);
    void setFontColor(const QColor& color) { fontColor_ = color; }

    void moveTo(int x, int y) { current_ = QPoint(x, y); }
    // From the current point to (x, y), the end pixel not painted; (x, y) becomes current.
    void lineTo(int x, int y);
    void line(int x1, int y1, int x2, int y2);

    // Outline with the pen, inside with the brush; right and bottom are exclusive.
    void rectangle(int left, int top, int right, int bottom);
    void rectangleWH(int left, int top, int width, int height) {
        rectangle(left, top, left + width, top + height);
    }
    // The area with the brush, no outline; right and bottom exclusive.
    void fillRect(int left, int top, int right, int bottom);
    void fillRectWH(int left, int top, int width, int height) {
        fillRect(left, top, left + width, top + height);
    }
    // The connected area around (x, y) with the brush, up to pixels of `boundary`.
    void floodFill(int x, int y, const QColor& boundary);

    // Text with its top-left corner at (x, y) on a cell filled with the brush.
    void textOut(int x, int y, const QString& text);
    // The width and height of a text cell in the current font.
    QSize textExtent(const QString& text) const;

    void drawImage(int x, int y, const QImage& picture);
    // Blends a 32-bit picture with its per-pixel alpha times `opacity` (0..255).
    void alphaBlend(int x, int y, const QImage& picture, int opacity);

  private:
    // Pixels are written straight into the rows; an RGB32 pixel keeps its alpha byte full.
    static constexpr QRgb opaque(QRgb color) { return color | 0xFF000000u; }
    QRgb* row(int y);
    void plot(int x, int y, QRgb color);

    QImage image_;
    QColor pen_{Qt::black};
    int penWidth_ = 1;
    QColor brush_{Qt::white};
    QString family_ = QStringLiteral("Tahoma");
    int points_ = 8;
    int escapement_ = 0;
    bool bold_ = false;
    QColor fontColor_{Qt::black};
    QPoint current_;
};

}  // namespace kvarvin
