// The icon themes of the main window's tabs, drawn for make_pictures.
#include "tools/pictures_themes.h"
#include "tools/picture_kit.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace pictures {
namespace {

using kvarvin::picture_kit::galvanised;
using kvarvin::picture_kit::galvanisedBend;
using kvarvin::picture_kit::galvanisedEdge;
using kvarvin::picture_kit::roundPen;
using kvarvin::picture_kit::vertical;

constexpr double kPi = std::numbers::pi;

// Points are percentages of the box, so a box that isn't square stretches the leaf: in
// mapleTheme's box (2, 1, 44, 46) the tip {50, 2} lands at (24, 1.92).
QPainterPath maplePath(const QRectF& box) {
    // Right half of a stylised leaf in a 100x100 box, from the top tip down to the stem.
    static const double half[][2] = {{50, 2},  {57, 16}, {65, 12}, {61, 37}, {73, 25},
                                     {77, 32}, {92, 28}, {86, 45}, {94, 49}, {72, 65},
                                     {76, 73}, {54, 70}, {53, 92}};
    QPolygonF poly;
    auto map = [&](double x, double y) {
        return QPointF(box.left() + x * box.width() / 100, box.top() + y * box.height() / 100);
    };
    for (const auto& pt : half)
        poly << map(pt[0], pt[1]);
    // Mirrors x to 100 - x, walking back from the stem so the outline climbs the left side;
    // stopping at i > 0 leaves out the tip, which would mirror onto itself.
    for (int i = int(std::size(half)) - 1; i > 0; --i)
        poly << map(100 - half[i][0], half[i][1]);
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

// The veins are stroked after the fill in translucent white, and they meet at a base half across
// and 70% down the box.
void drawLeaf(QPainter& p, const QRectF& box, QColor light, QColor dark) {
    p.setPen(roundPen(dark.darker(130), 1));
    p.setBrush(vertical(box, light, dark));
    p.drawPath(maplePath(box));
    // Veins from the leaf base to the three main lobes.
    const QPointF base(box.left() + box.width() * 0.5, box.top() + box.height() * 0.70);
    // Vein width is the box width over 40, with a floor of 0.8: the maple's 44-wide box gives 1.1,
    // and the Canada leaf's 30 gives 0.75, which is raised to 0.8.
    p.setPen(roundPen(QColor(255, 255, 255, 110), std::max(0.8, box.width() / 40)));
    p.drawLine(base, QPointF(box.center().x(), box.top() + box.height() * 0.18));
    p.drawLine(base, QPointF(box.left() + box.width() * 0.80, box.top() + box.height() * 0.40));
    p.drawLine(base, QPointF(box.left() + box.width() * 0.20, box.top() + box.height() * 0.40));
}

// A screw head seen from the front, lit from the top left.
void drawScrewHead(QPainter& p, QPointF c, double r) {
    // The ramp runs out to 1.6 r from a centre 0.35 r up and to the left, so the far edge of the
    // head stays inside it.
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.35), r * 1.6);
    g.setColorAt(0, QColor(250, 251, 253));
    g.setColorAt(1, QColor(120, 128, 145));
    p.setPen(QPen(QColor(80, 88, 108), 0.6));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

}  // namespace

// The front face is drawn after the thickness faces and covers their shared edges; adding depth
// (8, -5.6) shifts a corner up and to the right.
void standardTheme(QPainter& p) {
    // Two stacked blue sheets: the face, with the thickness seen along the top and the right.
    const QColor board(112, 146, 232);
    const QRectF face(4, 11, 30, 34);
    const QPointF depth(8, -5.6);
    p.setPen(QPen(QColor(120, 130, 160), 0.8));
    p.setBrush(board.darker(108));
    p.drawPolygon(QPolygonF(
        {face.topLeft(), face.topLeft() + depth, face.topRight() + depth, face.topRight()}));
    p.setBrush(board.darker(125));
    p.drawPolygon(QPolygonF({face.topRight(), face.topRight() + depth, face.bottomRight() + depth,
                             face.bottomRight()}));
    p.setPen(QPen(QColor(150, 160, 184), 0.6));
    // Lines at half the depth split the thickness in two, so it reads as two stacked sheets.
    p.drawLine(face.topRight() + depth / 2, face.bottomRight() + depth / 2);
    p.drawLine(face.topLeft() + depth / 2, face.topRight() + depth / 2);
    p.setPen(QPen(QColor(120, 130, 160), 0.9));
    p.setBrush(vertical(face, board.lighter(104), board.darker(104)));
    p.drawRect(face);
    // The screws sit 6 px in from the face's left and right edges, which run from x 4 to 34.
    for (double x : {10.0, 28.0})
        for (double y : {17.0, 28.0, 39.0})
            drawScrewHead(p, QPointF(x, y), 1.6);

    // A stud along the sheets' right edge: a galvanised bar with its two bends.
    const QRectF stud(36.5, 4.5, 7, 40);
    p.setPen(galvanisedEdge());
    p.setBrush(galvanised(stud.topLeft(), stud.topRight()));
    p.drawRect(stud);
    p.setPen(galvanisedBend());
    p.drawLine(QPointF(38.5, 4.5), QPointF(38.5, 44.5));
    p.drawLine(QPointF(41.5, 4.5), QPointF(41.5, 44.5));
}

void mapleTheme(QPainter& p) {
    drawLeaf(p, QRectF(2, 1, 44, 46), QColor(255, 178, 54), QColor(222, 84, 26));
}

void canadaTheme(QPainter& p) {
    p.setPen(QPen(QColor(200, 40, 40), 1.5));
    p.setBrush(Qt::white);
    // The 30 x 32 leaf box starting at (9, 8) is centred on (24, 24), the disc's centre.
    p.drawEllipse(QRectF(1.5, 1.5, 45, 45));
    drawLeaf(p, QRectF(9, 8, 30, 32), QColor(232, 40, 40), QColor(196, 18, 28));
}

void limeTheme(QPainter& p) {
    const QPointF c(24, 24);
    p.setPen(QPen(QColor(40, 110, 30), 1));
    p.setBrush(QColor(92, 170, 50));
    p.drawEllipse(c, 22, 22);  // rind
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 248, 200));
    p.drawEllipse(c, 19, 19);  // pith
    const int segments = 9;
    for (int i = 0; i < segments; ++i) {
        // Each 40° step starts 4° in and spans 32°, leaving 8° of pith between neighbours: segment
        // 0 covers 4° to 36°, and segment 1 covers 44° to 76°.
        const double a0 = i * 360.0 / segments + 4, span = 360.0 / segments - 8;
        QPainterPath seg;
        // Starting at the centre makes arcTo draw a line out first, so the closed path is a wedge;
        // it has no outline because the pen is off.
        seg.moveTo(c);
        seg.arcTo(QRectF(c.x() - 17, c.y() - 17, 34, 34), a0, span);
        seg.closeSubpath();
        QRadialGradient g(c, 17);
        g.setColorAt(0, QColor(214, 240, 130));
        g.setColorAt(1, QColor(150, 210, 60));
        p.setBrush(g);
        p.drawPath(seg);
    }
    p.setBrush(QColor(236, 248, 200));
    // Covers the point where the nine wedge tips meet.
    p.drawEllipse(c, 2.5, 2.5);
}

void footballTheme(QPainter& p) {
    const QPointF c(24, 24);
    const double R = 22;
    QRadialGradient shade(c - QPointF(6, 7), R * 1.6);
    shade.setColorAt(0, Qt::white);
    shade.setColorAt(1, QColor(206, 212, 226));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(c, R, R);
    QPainterPath ball;
    ball.addEllipse(c, R, R);
    // Clipping cuts off the outer patches and seams that reach past R.
    p.setClipPath(ball);

    auto pentagon = [](QPointF centre, double r, double rotation) {
        QPolygonF poly;
        for (int i = 0; i < 5; ++i) {
            // With y growing downwards, rotation -π/2 puts corner 0 straight up.
            const double a = rotation + i * 2 * kPi / 5;
            poly << centre + QPointF(std::cos(a) * r, std::sin(a) * r);
        }
        return poly;
    };
    const QColor black(30, 32, 40);
    const QPolygonF middle = pentagon(c, 6.5, -kPi / 2);
    // Outer patches sit beyond each corner of the middle one, a corner pointing inwards.
    QPolygonF outer[5];
    for (int i = 0; i < 5; ++i) {
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        // Each outer patch is centred 19.5 out towards middle corner i and turned by π, so its
        // corner 0 points inwards, 13 from the centre; its outer corners reach about 25, past R =
        // 22.
        outer[i] = pentagon(c + QPointF(std::cos(a), std::sin(a)) * 19.5, 6.5, a + kPi);
    }
    p.setPen(roundPen(QColor(70, 74, 90), 1.1));
    for (int i = 0; i < 5; ++i) {
        p.drawLine(middle[i], outer[i][0]);
        // Seam between neighbouring outer patches: join their two nearest corners.
        const QPolygonF& next = outer[(i + 1) % 5];
        // Tries all 25 corner pairs and keeps the shortest.
        QLineF best(outer[i][0], next[0]);
        for (const QPointF& u : outer[i])
            for (const QPointF& v : next)
                if (QLineF(u, v).length() < best.length())
                    best = QLineF(u, v);
        p.drawLine(best);
    }
    // The patches are filled after the seams so they cover the seams' ends.
    p.setPen(QPen(black, 1));
    p.setBrush(black);
    p.drawPolygon(middle);
    for (const QPolygonF& patch : outer)
        p.drawPolygon(patch);
    // Clipping goes off first so that the outline's outer half, beyond R, is not cut away.
    p.setClipping(false);
    p.setPen(QPen(QColor(30, 32, 40), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, R, R);
}

}  // namespace pictures
