// The printer on the result page's print button.
#include <QColor>
#include <QLinearGradient>
#include <QPainter>

void printerIcon(QPainter& p) {
    const QColor outline(44, 56, 96);
    p.setPen(QPen(outline, 1.2));
    // The sheet going in at the back.
    p.setBrush(QColor(250, 250, 252));
    p.drawRect(QRectF(9.5, 3.5, 13, 10));
    // The body.
    QLinearGradient body(QPointF(0, 11), QPointF(0, 24));
    body.setColorAt(0, QColor(176, 190, 226));
    body.setColorAt(1, QColor(92, 112, 172));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(3.5, 11.5, 25, 12), 2.5, 2.5);
    // The status light.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 210, 90));
    p.drawEllipse(QRectF(23, 14, 3, 3));
    // The printed sheet coming out at the front, with its lines of text.
    p.setPen(QPen(outline, 1.2));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(8.5, 19.5, 15, 10));
    p.setPen(QPen(QColor(120, 128, 150), 1));
    for (double y : {23.0, 25.5, 28.0})
        p.drawLine(QPointF(11, y), QPointF(21, y));
}
