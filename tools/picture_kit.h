#pragma once

// Small drawing helpers shared by the picture generator's files.

#include <QColor>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>

namespace kvarvin::picture_kit {

// The whole picture being drawn.
inline QRectF area(const QPainter& p) {
    return QRectF(0, 0, p.device()->width(), p.device()->height());
}

inline QLinearGradient vertical(const QRectF& r, QColor top, QColor bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// Galvanised steel: shaded across from `from` to `to`, outlined, with its bends drawn in.
inline QLinearGradient galvanised(QPointF from, QPointF to) {
    QLinearGradient g(from, to);
    g.setColorAt(0, QColor(236, 240, 246));
    g.setColorAt(0.5, QColor(176, 186, 204));
    g.setColorAt(1, QColor(214, 220, 232));
    return g;
}
inline QPen galvanisedEdge() {
    return QPen(QColor(96, 106, 130), 0.9);
}
inline QPen galvanisedBend() {
    return QPen(QColor(120, 130, 152), 0.6);
}

inline QPen roundPen(QColor c, double w) {
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace kvarvin::picture_kit
