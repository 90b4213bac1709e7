#pragma once

// Small drawing helpers shared by the picture generator's files.

#include <QColor>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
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

inline QPen roundPen(QColor c, double w) {
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace kvarvin::picture_kit
