/*
 * Holds one RGB32 image and a drawing state (pen, brush, font, current point) that the setters
 * only store and each draw call reads when it runs. One-pixel lines and rectangle outlines are
 * written straight into the scan lines through row() and plot(). Wider lines, text and pictures go
 * through QPainter on the same image. Direct writes OR in a full alpha byte, so a painted pixel
 * compares equal to the opaque form of its colour, which is the test floodFill uses to find its
 * boundary.
 */
#include "drawing/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace kvarvin {
namespace {

// Points to pixels on a 96 dots-per-inch canvas, as the drawing sizes assume.
int pointsToPixels(int points) {
    // Example: 8 points gives 8 * 96 / 72 = 10.67, rounded to 11 pixels; 9 points gives exactly
    // 12.
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

}  // namespace

Canvas::Canvas(int width, int height) : image_(width, height, QImage::Format_RGB32) {
    image_.fill(Qt::white);
}

void Canvas::setPen(const QColor& color, int width) {
    pen_ = color;
    // A width of zero or less is kept as 1, so such a pen takes the pixel-by-pixel path in lineTo.
    penWidth_ = width < 1 ? 1 : width;
}

// Only stores the values; textOut and textExtent build a fresh QFont from them on every call.
void Canvas::setFont(const QString& family, int points, int escapement, bool bold) {
    family_ = family;
    points_ = points;
    escapement_ = escapement;
    bold_ = bold;
}

QRgb* Canvas::row(int y) {
    return reinterpret_cast<QRgb*>(image_.scanLine(y));
}

void Canvas::plot(int x, int y, QRgb color) {
    // Points off the picture are dropped here, so Bresenham lines and rectangle outlines may run
    // past the edges without checks of their own.
    if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height())
        row(y)[x] = opaque(color);
}

void Canvas::lineTo(int x, int y) {
    const QPoint from = current_;
    // The current point moves before anything is drawn, so the next lineTo continues from (x, y)
    // even when this segment was invisible.
    current_ = QPoint(x, y);
    // Wide pens go through QPainter with round caps, which cover both ends; only the one-pixel
    // path leaves the end pixel unpainted.
    if (penWidth_ > 1) {
        QPainter p(&image_);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(pen_, penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(from, current_);
        return;
    }
    const QRgb color = pen_.rgb();
    // Straight lines, most of every drawing, are clipped to the picture first, so a line
    // reaching far off the canvas costs no more than its visible part.
    if (from.y() == y || from.x() == x) {
        const bool horizontal = from.y() == y;
        const int fixed = horizontal ? y : x;
        if (fixed < 0 || fixed >= (horizontal ? image_.height() : image_.width()))
            return;
        const int start = horizontal ? from.x() : from.y();
        const int end = horizontal ? x : y;  // not painted
        const int limit = horizontal ? image_.width() : image_.height();
        // Example: from x=10 to x=4 paints 5..10, from 4 to 10 paints 4..9, both clamped to
        // 0..limit-1; a zero-length line gives lo > hi and paints nothing.
        const int lo = std::max(start < end ? start : end + 1, 0);
        const int hi = std::min(start < end ? end - 1 : start, limit - 1);
        if (lo > hi)
            return;
        if (horizontal) {
            QRgb* line = row(fixed);
            std::fill(line + lo, line + hi + 1, opaque(color));
        } else {
            for (int v = lo; v <= hi; ++v)
                row(v)[fixed] = opaque(color);
        }
        return;
    }
    // Bresenham from the start point, stopping before the end point.
    int x0 = from.x(), y0 = from.y();
    // dy is kept negative so one error term serves every octant. Example (0,0) to (3,1): dx=3,
    // dy=-1, error starts at 2, and the loop plots (0,0), (1,0), (2,1), then stops on reaching
    // (3,1).
    const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
    const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
    int error = dx + dy;
    while (x0 != x || y0 != y) {
        plot(x0, y0, color);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

void Canvas::line(int x1, int y1, int x2, int y2) {
    moveTo(x1, y1);
    lineTo(x2, y2);
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
    // An empty or inverted rectangle paints neither fill nor outline.
    if (right <= left || bottom <= top)
        return;
    fillRect(left, top, right, bottom);
    const QRgb color = pen_.rgb();
    // The outline is penWidth_ rings going inwards; with left=0, right=10 and width 2 the columns
    // 0 and 9, then 1 and 8, are painted.
    for (int w = 0; w < penWidth_; ++w) {
        for (int x = left + w; x < right - w; ++x) {
            plot(x, top + w, color);
            plot(x, bottom - 1 - w, color);
        }
        for (int y = top + w; y < bottom - w; ++y) {
            plot(left + w, y, color);
            plot(right - 1 - w, y, color);
        }
    }
}

void Canvas::fillRect(int left, int top, int right, int bottom) {
    // Columns are clamped once here and rows in the loop header, so a rectangle partly off the
    // picture fills only its visible part.
    const int from = std::max(left, 0), to = std::min(right, image_.width());
    if (from >= to)
        return;
    const QRgb color = opaque(brush_.rgb());
    for (int y = std::max(top, 0); y < std::min(bottom, image_.height()); ++y) {
        QRgb* line = row(y);
        std::fill(line + from, line + to, color);
    }
}

void Canvas::floodFill(int x, int y, const QColor& boundary) {
    const int w = image_.width(), h = image_.height();
    if (x < 0 || y < 0 || x >= w || y >= h)
        return;
    // Only a pixel exactly equal to the boundary colour stops the fill; a near colour is filled
    // over.
    const QRgb stop = opaque(boundary.rgb());
    const QRgb fill = opaque(brush_.rgb());
    // Scan lines with one bit per pixel of bookkeeping: filling the whole outside of a large
    // plan costs a small fraction of the picture's own memory.
    std::vector<bool> seen(static_cast<std::size_t>(w) * h, false);
    // A pixel counts as open when it is not yet filled and not boundary; `seen` also keeps the
    // loop finite when the brush colour is the boundary colour or the colour already there.
    const auto open = [&](int px, int py) {
        return !seen[static_cast<std::size_t>(py) * w + px] &&
               opaque(reinterpret_cast<const QRgb*>(image_.constScanLine(py))[px]) != stop;
    };
    std::vector<QPoint> stack{QPoint(x, y)};
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        if (!open(p.x(), p.y()))
            continue;
        // The seed grows left and right into the whole open run of its row.
        int left = p.x(), right = p.x();
        while (left > 0 && open(left - 1, p.y()))
            --left;
        while (right + 1 < w && open(right + 1, p.y()))
            ++right;
        QRgb* line = row(p.y());
        for (int px = left; px <= right; ++px) {
            seen[static_cast<std::size_t>(p.y()) * w + px] = true;
            line[px] = fill;
        }
        // One seed per run of open pixels in the rows above and below.
        for (const int ny : {p.y() - 1, p.y() + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool o = open(px, ny);
                // Example: with the row above open at 3..5 and 8..9 inside left..right, only (3,
                // ny) and (8, ny) are pushed; each grows to its full run, even past left..right,
                // when it is popped.
                if (o && !inRun)
                    stack.emplace_back(px, ny);
                inRun = o;
            }
        }
    }
}

// Builds the same font as textOut, so the size returned is the unrotated cell textOut fills.
QSize Canvas::textExtent(const QString& text) const {
    QFont font(family_);
    font.setPixelSize(pointsToPixels(points_));
    font.setBold(bold_);
    const QFontMetrics metrics(font);
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

void Canvas::textOut(int x, int y, const QString& text) {
    QFont font(family_);
    font.setPixelSize(pointsToPixels(points_));
    font.setBold(bold_);
    const QFontMetrics metrics(font);
    const QSize cell(metrics.horizontalAdvance(text), metrics.height());
    QPainter p(&image_);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Translating first makes the rotation turn about (x, y). Qt turns clockwise in y-down
    // coordinates, hence the minus: 900 gives -90 degrees and text running upwards.
    p.translate(x, y);
    if (escapement_ != 0)
        p.rotate(-escapement_ / 10.0);
    // The cell is filled with the brush in the rotated system, so it turns with the text.
    p.fillRect(QRect(QPoint(0, 0), cell), brush_);
    p.setFont(font);
    p.setPen(fontColor_);
    // Drawing at the ascent puts the top of the cell, not the baseline, at (x, y).
    p.drawText(0, metrics.ascent(), text);
}

void Canvas::drawImage(int x, int y, const QImage& picture) {
    QPainter p(&image_);
    p.drawImage(x, y, picture);
}

void Canvas::alphaBlend(int x, int y, const QImage& picture, int opacity) {
    QPainter p(&image_);
    // Example: opacity 128 gives about 0.5; values outside 0..255 are clamped.
    p.setOpacity(std::clamp(opacity, 0, 255) / 255.0);
    // The conversion lets per-pixel alpha apply; a picture without alpha becomes fully opaque, so
    // only `opacity` counts for it.
    p.drawImage(x, y, picture.convertToFormat(QImage::Format_ARGB32));
}

}  // namespace kvarvin
