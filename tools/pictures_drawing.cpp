// The pictures drawn into the working drawings: the room's window and door symbols, the
// wall's opening and its framing, and the arrow of the ceiling's offcut mark.
#include "tools/pictures_drawing.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace {

const QColor kFrame(92, 100, 118);
const QColor kGlassTop(206, 228, 246);
const QColor kGlassBottom(170, 204, 234);
const QColor kWood(196, 150, 100);

void glass(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kGlassTop);
    g.setColorAt(1, kGlassBottom);
    p.setPen(QPen(kFrame, 1));
    p.setBrush(g);
    p.drawRect(r);
    // Two light streaks, the usual sign of glass.
    p.setPen(QPen(QColor(255, 255, 255, 170), 2));
    p.drawLine(QPointF(r.left() + r.width() * 0.20, r.bottom() - 8),
               QPointF(r.left() + r.width() * 0.55, r.top() + 8));
    p.drawLine(QPointF(r.left() + r.width() * 0.35, r.bottom() - 8),
               QPointF(r.left() + r.width() * 0.70, r.top() + 8));
}

}  // namespace

void drawingWindowSymbol(QPainter& p) {
    const QRectF all(0, 0, p.device()->width(), p.device()->height());
    p.fillRect(all, Qt::white);
    // Frame, two sashes and a sill, seen from inside the room.
    const QRectF frame(4, 2, all.width() - 8, all.height() - 12);
    p.setPen(QPen(kFrame, 2));
    p.setBrush(QColor(236, 238, 242));
    p.drawRect(frame);
    const double mid = frame.center().x();
    glass(p,
          QRectF(frame.left() + 7, frame.top() + 7, mid - frame.left() - 10, frame.height() - 14));
    glass(p, QRectF(mid + 3, frame.top() + 7, frame.right() - mid - 10, frame.height() - 14));
    p.setPen(QPen(kFrame, 2));
    p.drawLine(QPointF(mid, frame.top()), QPointF(mid, frame.bottom()));
    p.setBrush(kFrame);
    p.drawRect(QRectF(mid - 8, frame.center().y() - 2, 5, 12));  // handle
    p.setBrush(QColor(220, 222, 228));
    p.drawRect(QRectF(0, all.height() - 10, all.width() - 1, 8));  // sill
}

void drawingDoorSymbol(QPainter& p) {
    const QRectF all(0, 0, p.device()->width(), p.device()->height());
    p.fillRect(all, Qt::white);
    const QRectF leaf(3, 3, all.width() - 6, all.height() - 4);
    p.setPen(QPen(kFrame, 2));
    QLinearGradient g(leaf.topLeft(), leaf.topRight());
    g.setColorAt(0, kWood.lighter(115));
    g.setColorAt(1, kWood.darker(108));
    p.setBrush(g);
    p.drawRect(leaf);
    // Two panels and the handle.
    p.setPen(QPen(kWood.darker(140), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(leaf.adjusted(10, 10, -10, -leaf.height() * 0.55));
    p.drawRect(leaf.adjusted(10, leaf.height() * 0.52, -10, -10));
    p.setPen(QPen(kFrame, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(leaf.right() - 14, leaf.center().y()),
               QPointF(leaf.right() - 24, leaf.center().y()));
}

void drawingOpening(QPainter& p) {
    // Cut to the opening's size from the top-left, so it must read well at any crop.
    const QRectF all(0, 0, p.device()->width(), p.device()->height());
    p.fillRect(all, QColor(226, 238, 248));
    p.setPen(QPen(QColor(255, 255, 255), 2));
    for (double d = -all.height(); d < all.width(); d += 46)
        p.drawLine(QPointF(d, all.height()), QPointF(d + all.height(), 0));
}

void drawingOpeningFraming(QPainter& p) {
    // The framing zone around an opening: a pale hatch, like a section, that stays light
    // under the drawing's dimension marks.
    const QRectF all(0, 0, p.device()->width(), p.device()->height());
    p.fillRect(all, QColor(250, 249, 245));
    p.setPen(QPen(QColor(226, 222, 210), 1));
    for (double d = -all.height(); d < all.width(); d += 14)
        p.drawLine(QPointF(d, 0), QPointF(d + all.height(), all.height()));
}

void drawingOffcutArrow(QPainter& p) {
    const QRectF all(0, 0, p.device()->width(), p.device()->height());
    p.fillRect(all, Qt::white);
    // Points right, along the last sheet row.
    QPainterPath arrow;
    arrow.moveTo(2, 5.5);
    arrow.lineTo(14, 5.5);
    arrow.lineTo(14, 1.5);
    arrow.lineTo(23, 7.5);
    arrow.lineTo(14, 13.5);
    arrow.lineTo(14, 9.5);
    arrow.lineTo(2, 9.5);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(180, 70, 0), 1));
    p.setBrush(QColor(229, 91, 0));
    p.drawPath(arrow);
}
