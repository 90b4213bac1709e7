// Draws every picture the program ships with and writes them into the folder given as argv[1].
// Everything is drawn from code so the pictures can be rebuilt and restyled in one place.
// The folder's name picks the set:
//     make_pictures assets/picture       the windows' pictures
//     make_pictures assets/ruredevazuz   the pictures of the content folder (4_2.bmp, 1-6.bmp)
//     make_pictures packaging/icons      the application icon for the desktop menu

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <numbers>

#include "tools/picture_kit.h"
#include "tools/pictures_content.h"
#include "tools/pictures_drawing.h"
#include "tools/pictures_themes.h"

// Drawn in tools/pictures_*.cpp.
void printerIcon(QPainter& p);

namespace {

using kvarvin::picture_kit::area;
using kvarvin::picture_kit::galvanised;
using kvarvin::picture_kit::galvanisedBend;
using kvarvin::picture_kit::galvanisedEdge;
using kvarvin::picture_kit::roundPen;
using kvarvin::picture_kit::vertical;

// Shared palette: light blue window background, navy and blue for the frame, warm accents.
const QColor kBackground(196, 209, 251);
const QColor kNavy(30, 44, 102);
const QColor kBlue(74, 112, 214);
const QColor kWarm(245, 146, 52);
const QColor kBoard(238, 240, 245);      // plasterboard face
const QColor kBoardEdge(150, 160, 184);  // plasterboard outline

constexpr double kPi = std::numbers::pi;

// ---- shared shapes ---------------------------------------------------------------------------

QPainterPath gearPath(QPointF c, double rTip, double rRoot, int teeth, double rHole) {
    QPolygonF poly;
    const double step = 2 * kPi / teeth;
    auto at = [&](double a, double r) { return c + QPointF(std::cos(a) * r, std::sin(a) * r); };
    for (int i = 0; i < teeth; ++i) {
        const double a = i * step - kPi / 2;
        poly << at(a - 0.30 * step, rRoot) << at(a - 0.17 * step, rTip) << at(a + 0.17 * step, rTip)
             << at(a + 0.30 * step, rRoot) << at(a + 0.5 * step, rRoot);
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, rHole, rHole);
    return path.subtracted(hole);
}

void drawGear(QPainter& p, QPointF c, double r, int teeth, QColor base) {
    const QPainterPath gear = gearPath(c, r, r * 0.76, teeth, r * 0.30);
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    p.setPen(QPen(base.darker(165), std::max(1.0, r / 12)));
    p.setBrush(vertical(box, base.lighter(130), base.darker(115)));
    p.drawPath(gear);
    // A thin inner ring gives the flat gear a little depth.
    p.setPen(QPen(QColor(255, 255, 255, 90), std::max(0.8, r / 16)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.52, r * 0.52);
}

void drawButton(QPainter& p, const QRectF& r, QColor top, QColor bottom, QColor border) {
    p.setPen(QPen(border, 1));
    p.setBrush(vertical(r, top, bottom));
    p.drawRoundedRect(r, 5, 5);
    // Soft gloss on the upper half.
    QRectF gloss(r.left() + 2, r.top() + 1.5, r.width() - 4, r.height() * 0.42);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(gloss, QColor(255, 255, 255, 70), QColor(255, 255, 255, 10)));
    p.drawRoundedRect(gloss, 3.5, 3.5);
}

void drawScrew(QPainter& p, QPointF c, double r) {
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.35), r * 1.6);
    g.setColorAt(0, QColor(250, 251, 253));
    g.setColorAt(1, QColor(120, 128, 145));
    p.setPen(QPen(QColor(80, 88, 108), std::max(0.6, r / 5)));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    if (r >= 2.5) {  // the cross slot is only visible on larger heads
        p.setPen(roundPen(QColor(70, 76, 96), std::max(0.7, r / 4)));
        const double s = r * 0.55;
        p.drawLine(c + QPointF(-s, -s), c + QPointF(s, s));
        p.drawLine(c + QPointF(-s, s), c + QPointF(s, -s));
    }
}

// A screw seen from the side: countersunk head, threaded shank, sharp point at `tip`.
void drawSideScrew(QPainter& p, QPointF head, QPointF tip, double d, QColor metal) {
    const QLineF axis(head, tip);
    const double len = axis.length();
    p.save();
    p.translate(head);
    p.rotate(-axis.angle());
    QPainterPath body;
    body.moveTo(0, -1.3 * d);
    body.lineTo(0.8 * d, -0.5 * d);
    body.lineTo(len - 1.6 * d, -0.5 * d);
    body.lineTo(len, 0);
    body.lineTo(len - 1.6 * d, 0.5 * d);
    body.lineTo(0.8 * d, 0.5 * d);
    body.lineTo(0, 1.3 * d);
    body.closeSubpath();
    QLinearGradient g(0, -1.3 * d, 0, 1.3 * d);
    g.setColorAt(0, metal.lighter(135));
    g.setColorAt(0.45, metal);
    g.setColorAt(1, metal.darker(140));
    p.setPen(roundPen(metal.darker(210), std::max(0.7, d / 3)));
    p.setBrush(g);
    p.drawPath(body);
    p.setPen(QPen(metal.darker(190), std::max(0.6, d / 4)));
    for (double x = 1.3 * d; x < len - 1.4 * d; x += 1.1 * d)  // thread
        p.drawLine(QPointF(x, -0.55 * d), QPointF(x + 0.6 * d, 0.55 * d));
    p.restore();
}

// A plasterboard sheet seen from the front, with its thickness shown on the right and top.
void drawSheet(QPainter& p, const QRectF& face, double depth, QColor faceColor, int layers = 1) {
    const QPointF d(depth, -depth * 0.7);
    QPolygonF top({face.topLeft(), face.topLeft() + d, face.topRight() + d, face.topRight()});
    QPolygonF side(
        {face.topRight(), face.topRight() + d, face.bottomRight() + d, face.bottomRight()});
    p.setPen(QPen(kBoardEdge.darker(115), 0.8));
    p.setBrush(faceColor.darker(108));
    p.drawPolygon(top);
    p.setBrush(faceColor.darker(125));
    p.drawPolygon(side);
    p.setPen(QPen(kBoardEdge, 0.6));
    for (int i = 1; i < layers; ++i) {  // seams between stacked sheets
        const QPointF s = d * (double(i) / layers);
        p.drawLine(face.topRight() + s, face.bottomRight() + s);
        p.drawLine(face.topLeft() + s, face.topRight() + s);
    }
    p.setPen(QPen(kBoardEdge.darker(115), 0.9));
    p.setBrush(vertical(face, faceColor.lighter(104), faceColor.darker(104)));
    p.drawRect(face);
}

// Metal stud profile seen from the front: a bar with the two flange bends as lines.
void drawProfile(QPainter& p, QPointF a, QPointF b, double width) {
    const QLineF axis(a, b);
    QLineF n = axis.normalVector().unitVector();
    const QPointF off = (n.p2() - n.p1()) * (width / 2);
    QPolygonF bar({a + off, b + off, b - off, a - off});
    p.setPen(galvanisedEdge());
    p.setBrush(galvanised(a + off, a - off));
    p.drawPolygon(bar);
    p.setPen(galvanisedBend());
    p.drawLine(a + off * 0.45, b + off * 0.45);
    p.drawLine(a - off * 0.45, b - off * 0.45);
}

// ---- pictures --------------------------------------------------------------------------------

void inputIllustration(QPainter& p) {
    p.fillRect(area(p), vertical(area(p), QColor(222, 230, 253), kBackground));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 165, 215, 110));
    p.drawEllipse(QRectF(6, 84, 70, 9));  // floor shadow

    drawSheet(p, QRectF(16, 16, 44, 70), 9, kBoard, 3);
    // Screw lines show where the studs run behind the sheet.
    for (double x : {21.0, 38.0, 55.0})
        for (double y = 23; y < 70; y += 11)
            drawScrew(p, QPointF(x, y), 1.4);

    drawProfile(p, QPointF(10, 14), QPointF(10, 90), 7);

    // Tape measure: the tape runs left along the bottom of the sheet.
    const QRectF tape(22, 72, 40, 6);
    p.setPen(QPen(QColor(176, 130, 20), 0.7));
    p.setBrush(QColor(255, 214, 64));
    p.drawRect(tape);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 116, 136));
    p.drawRect(QRectF(tape.left() - 1.5, tape.top() - 1, 2, tape.height() + 2));  // end hook
    p.setPen(QPen(QColor(90, 70, 20), 0.7));
    for (int i = 0; i <= 10; ++i) {
        const double x = tape.left() + 1 + i * 3.8;
        p.drawLine(QPointF(x, tape.top()), QPointF(x, tape.top() + (i % 5 == 0 ? 4 : 2)));
    }
    const QRectF body(56, 64, 21, 21);
    drawButton(p, body, QColor(255, 196, 60), QColor(236, 130, 30), QColor(150, 80, 20));
    p.setPen(QPen(QColor(150, 80, 20), 0.8));
    p.setBrush(QColor(70, 78, 100));
    p.drawEllipse(body.center(), 5.5, 5.5);
    p.setBrush(QColor(200, 206, 220));
    p.drawEllipse(body.center(), 2.2, 2.2);
}

void priceSettings(QPainter& p) {
    p.fillRect(area(p), vertical(area(p), QColor(222, 230, 253), kBackground));
    // Coins stacked at the lower left.
    for (int i = 0; i < 3; ++i) {
        const QRectF coin(4, 36 - i * 4, 20, 8);
        p.setPen(QPen(QColor(160, 110, 20), 0.8));
        p.setBrush(vertical(coin, QColor(255, 222, 110), QColor(226, 164, 40)));
        p.drawEllipse(coin);
    }
    // Price tag tilted to the right, with a string hole.
    p.save();
    p.translate(26, 20);
    p.rotate(-28);
    QPainterPath tag;
    tag.addPolygon(QPolygonF({QPointF(-14, -7), QPointF(8, -7), QPointF(15, 0), QPointF(8, 7),
                              QPointF(-14, 7), QPointF(-14, -7)}));
    QPainterPath hole;
    hole.addEllipse(QPointF(8, 0), 2, 2);
    p.setPen(QPen(kWarm.darker(150), 1));
    p.setBrush(vertical(QRectF(-14, -7, 29, 14), kWarm.lighter(115), kWarm.darker(110)));
    p.drawPath(tag.subtracted(hole));
    p.setPen(roundPen(QColor(255, 255, 255, 220), 1.6));
    p.drawLine(QPointF(-10, -2), QPointF(2, -2));
    p.drawLine(QPointF(-10, 2.5), QPointF(-2, 2.5));
    p.restore();
    drawGear(p, QPointF(36, 35), 10, 8, kNavy.lighter(150));
}

// Colours at the two ends of the title band, shared by the frame strips.
QLinearGradient bandGradient(double width) {
    QLinearGradient g(0, 0, width, 0);
    g.setColorAt(0, kNavy);
    g.setColorAt(0.55, QColor(52, 82, 170));
    g.setColorAt(1, kBlue);
    return g;
}

void titleStrip(QPainter& p) {
    const double w = area(p).width();
    p.fillRect(area(p), bandGradient(w));
    const QRectF gloss(0, 0, w, 14);
    p.fillRect(gloss, vertical(gloss, QColor(255, 255, 255, 34), QColor(255, 255, 255, 6)));
    p.fillRect(QRectF(0, 0, w, 1), QColor(255, 255, 255, 60));
    p.fillRect(QRectF(0, 29, w, 1), QColor(0, 0, 20, 70));

    // Logo: a sheet tilted slightly, with a screw driven into its corner.
    p.save();
    p.translate(21, 16);
    p.rotate(-8);
    drawSheet(p, QRectF(-14, -9, 26, 19), 4, kBoard, 2);
    for (double y : {-5.0, 0.5, 6.0})
        drawScrew(p, QPointF(-2, y), 1.0);  // along the stud
    p.restore();
    drawSideScrew(p, QPointF(33, 5), QPointF(51, 26), 3.2, QColor(236, 178, 60));
}

// Frame strips continue the title band: navy on the left, blue on the right, the band's
// gradient along the bottom, each with the same dark outer edge as the band.
void frameLeft(QPainter& p) {
    p.fillRect(area(p), kNavy);
    p.fillRect(QRectF(0, 0, 1, area(p).height()), QColor(0, 0, 20, 70));
}

void frameRight(QPainter& p) {
    p.fillRect(area(p), kBlue);
    p.fillRect(QRectF(area(p).width() - 1, 0, 1, area(p).height()), QColor(0, 0, 20, 70));
}

void frameBottom(QPainter& p) {
    p.fillRect(area(p), bandGradient(area(p).width()));
    p.fillRect(QRectF(0, area(p).height() - 1, area(p).width(), 1), QColor(0, 0, 20, 70));
}

void homeIcon(QPainter& p) {
    QPainterPath walls;
    walls.addRect(QRectF(7, 14, 16, 12));
    QPainterPath door;
    door.addRoundedRect(QRectF(13, 18, 5, 8), 1, 1);
    p.setPen(QPen(QColor(20, 30, 70), 1.2));
    p.setBrush(QColor(248, 250, 255));
    p.drawPath(walls.subtracted(door));
    p.setBrush(kWarm);
    p.drawRect(QRectF(13, 18, 5, 8));
    QPolygonF roof({QPointF(3.5, 15.5), QPointF(15, 5), QPointF(26.5, 15.5)});
    p.setPen(roundPen(QColor(20, 30, 70), 1.2));
    p.setBrush(vertical(QRectF(3, 5, 24, 11), QColor(255, 140, 90), QColor(218, 74, 44)));
    p.drawPolygon(roof);
}

void chatIcon(QPainter& p) {
    const QRectF circle(3.5, 1.5, 26, 26);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.2));
    p.setBrush(vertical(circle, QColor(112, 194, 245), QColor(40, 140, 215)));
    p.drawEllipse(circle);
    // Paper plane pointing up and to the right.
    QPolygonF plane({QPointF(9, 14.5), QPointF(23.5, 8.5), QPointF(20.5, 21.5), QPointF(16, 17.5)});
    p.setPen(roundPen(QColor(255, 255, 255), 1));
    p.setBrush(Qt::white);
    p.drawPolygon(plane);
    p.setBrush(QColor(200, 225, 245));
    p.drawPolygon(QPolygonF({QPointF(23.5, 8.5), QPointF(16, 17.5), QPointF(14.5, 21)}));
}

void minimizeButton(QPainter& p) {
    drawButton(p, QRectF(2.5, 4.5, 32, 23), QColor(255, 255, 255, 80), QColor(255, 255, 255, 35),
               QColor(255, 255, 255, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(12, 18.5, 13, 3), 1.5, 1.5);
}

void closeButton(QPainter& p) {
    drawButton(p, QRectF(2.5, 4.5, 36, 23), QColor(240, 96, 84), QColor(196, 40, 36),
               QColor(130, 20, 20));
    p.setPen(roundPen(Qt::white, 2.4));
    p.drawLine(QPointF(16, 11), QPointF(25, 21));
    p.drawLine(QPointF(16, 21), QPointF(25, 11));
}

void startTab(QPainter& p) {
    // Open book: navy cover under two white pages, warm ribbon bookmark.
    p.setPen(QPen(kNavy.darker(130), 1));
    p.setBrush(kNavy.lighter(130));
    p.drawPolygon(QPolygonF({QPointF(3, 14), QPointF(24, 18), QPointF(45, 14), QPointF(45, 40),
                             QPointF(24, 43), QPointF(3, 40)}));
    for (int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(24, 16);
        page.cubicTo(24 + side * 7, 10, 24 + side * 14, 10, 24 + side * 19, 11);
        page.lineTo(24 + side * 19, 37);
        page.cubicTo(24 + side * 14, 36, 24 + side * 7, 36, 24, 41);
        page.closeSubpath();
        p.setPen(QPen(kBoardEdge, 0.9));
        p.setBrush(QColor(252, 252, 255));
        p.drawPath(page);
        p.setPen(roundPen(QColor(160, 172, 205), 1.2));
        for (int i = 0; i < 4; ++i) {
            const double y = 18 + i * 5;
            p.drawLine(QPointF(24 + side * 5, y), QPointF(24 + side * 15, y - 1.5));
        }
    }
    QPolygonF ribbon(
        {QPointF(34, 11.5), QPointF(38, 11.5), QPointF(38, 24), QPointF(36, 22), QPointF(34, 24)});
    p.setPen(QPen(kWarm.darker(140), 0.8));
    p.setBrush(kWarm);
    p.drawPolygon(ribbon);
}

void drywallTab(QPainter& p) {
    drawSheet(p, QRectF(5, 10, 32, 34), 6, kBoard, 1);
    for (double x : {10.0, 21.0, 32.0})
        for (double y : {15.0, 27.0, 39.0})
            drawScrew(p, QPointF(x, y), 1.6);
    drawSideScrew(p, QPointF(27, 20), QPointF(45, 45), 4, QColor(236, 178, 60));
}

void gearIcon(QPainter& p, QColor base) {
    drawGear(p, QPointF(16, 16), 14.5, 9, base);
}

void resetIcon(QPainter& p) {
    const QRectF ring(4, 4, 24, 24);
    p.setPen(roundPen(kBlue.darker(115), 3.2));
    p.drawArc(ring, 100 * 16, 290 * 16);  // counter-clockwise from near the top
    // Arrow head at the open end of the arc.
    const double a = (100 + 290) * kPi / 180;
    const QPointF end(16 + std::cos(a) * 12, 16 - std::sin(a) * 12);
    const QPointF along(-std::sin(a), -std::cos(a));  // direction of travel on screen
    const QPointF across(along.y(), -along.x());
    p.setPen(roundPen(kBlue.darker(115), 1));
    p.setBrush(kBlue.darker(115));
    p.drawPolygon(QPolygonF(
        {end + along * 5.5, end - along * 1.5 + across * 5, end - along * 1.5 - across * 5}));
    // A small zero in the middle: the estimate goes back to nothing.
    p.setPen(QPen(kWarm.darker(115), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 16), 3.2, 4.8);
}

void newVersionIcon(QPainter& p) {
    QPolygonF burst;
    const int rays = 14;
    for (int i = 0; i < 2 * rays; ++i) {
        const double a = i * kPi / rays - kPi / 2;
        const double r = (i % 2 == 0) ? 15.5 : 12.5;
        burst << QPointF(16 + std::cos(a) * r, 16 + std::sin(a) * r);
    }
    p.setPen(QPen(QColor(170, 40, 20), 1));
    p.setBrush(vertical(QRectF(0, 0, 32, 32), QColor(255, 120, 60), QColor(222, 50, 30)));
    p.drawPolygon(burst);
    QFont font("DejaVu Sans Condensed");
    font.setBold(true);
    font.setPixelSize(10);
    font.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("НОВ"));
}

void drawRouble(QPainter& p, QPointF top, double h) {
    // Rouble sign as strokes: stem, bowl, and the crossbar below the bowl.
    const double w = h * 0.55;
    QPainterPath s;
    s.moveTo(top + QPointF(0, h));
    s.lineTo(top);
    s.lineTo(top + QPointF(w * 0.55, 0));
    s.arcTo(QRectF(top.x() + w * 0.1, top.y(), w * 0.9, h * 0.55), 90, -180);
    s.lineTo(top + QPointF(-w * 0.3, h * 0.55));
    s.moveTo(top + QPointF(-w * 0.3, h * 0.8));
    s.lineTo(top + QPointF(w * 0.6, h * 0.8));
    p.setPen(QPen(QColor(120, 76, 10), 1.3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(s);
}

void priceListIcon(QPainter& p) {
    const QRectF paper(3.5, 1.5, 20, 26);
    p.setPen(QPen(kBoardEdge.darker(120), 1));
    p.setBrush(QColor(252, 252, 255));
    p.drawRoundedRect(paper, 2, 2);
    for (int i = 0; i < 5; ++i) {
        const double y = 7 + i * 4;
        p.setPen(roundPen(kBlue, 1.6));
        p.drawPoint(QPointF(7.5, y));
        p.setPen(roundPen(QColor(150, 160, 190), 1.2));
        p.drawLine(QPointF(10.5, y), QPointF(i % 2 ? 16 : 19.5, y));
    }
    const QRectF coin(14.5, 14.5, 16, 16);
    p.setPen(QPen(QColor(160, 104, 16), 1));
    p.setBrush(vertical(coin, QColor(255, 226, 110), QColor(232, 160, 36)));
    p.drawEllipse(coin);
    drawRouble(p, QPointF(21.5, 17.5), 10);
}

void openingsIcon(QPainter& p) {
    // Window on the left: frame, light glass, cross bars.
    const QRectF window(2.5, 6.5, 19, 19);
    p.setPen(QPen(kNavy, 1.8));
    p.setBrush(vertical(window, QColor(214, 234, 255), QColor(160, 196, 246)));
    p.drawRect(window);
    p.setPen(QPen(kNavy, 1.3));
    p.drawLine(QPointF(window.center().x(), window.top()),
               QPointF(window.center().x(), window.bottom()));
    p.drawLine(QPointF(window.left(), window.center().y()),
               QPointF(window.right(), window.center().y()));
    p.setPen(QPen(kNavy, 1.8));
    p.drawLine(QPointF(1.5, 27.5), QPointF(22.5, 27.5));  // sill
    // Door on the right: warm leaf with a handle.
    const QRectF door(24.5, 4.5, 13, 32);
    p.setPen(QPen(kNavy, 1.8));
    p.setBrush(vertical(door, QColor(252, 196, 130), QColor(222, 140, 70)));
    p.drawRect(door);
    p.setPen(QPen(QColor(170, 96, 40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(27.5, 8, 7, 10));
    p.drawRect(QRectF(27.5, 21, 7, 12));
    p.setPen(roundPen(kNavy, 2.4));
    p.drawPoint(QPointF(34.5, 20));
}

void thanksIcon(QPainter& p) {
    QPainterPath heart;
    heart.moveTo(20, 35);
    heart.cubicTo(6, 26, 2, 18, 3.5, 11.5);
    heart.cubicTo(5, 4.5, 15, 2.5, 20, 10.5);
    heart.cubicTo(25, 2.5, 35, 4.5, 36.5, 11.5);
    heart.cubicTo(38, 18, 34, 26, 20, 35);
    heart.closeSubpath();
    p.setPen(QPen(QColor(160, 30, 50), 1.2));
    p.setBrush(vertical(QRectF(0, 3, 40, 32), QColor(255, 104, 110), QColor(214, 36, 64)));
    p.drawPath(heart);
    p.setPen(roundPen(QColor(255, 255, 255, 190), 2.2));
    p.drawArc(QRectF(7.5, 7.5, 10, 10), 100 * 16, 70 * 16);  // highlight
}

// A stack of plasterboard lying flat: `count` boards of `thickness`, front face from `left` to
// `right` with its bottom at `bottom`, the top and the right end seen along `depth`.
void drawBoardStack(QPainter& p, double left, double right, double bottom, int count,
                    double thickness, QPointF depth) {
    const double top = bottom - count * thickness;
    const QPointF tl(left, top), tr(right, top), br(right, bottom);
    p.setPen(QPen(kBoardEdge.darker(120), 1));
    p.setBrush(vertical(QRectF(tl + depth, tr), kBoard.lighter(103), kBoard.darker(104)));
    p.drawPolygon(QPolygonF({tl, tl + depth, tr + depth, tr}));
    p.setBrush(kBoard.darker(122));
    p.drawPolygon(QPolygonF({tr, tr + depth, br + depth, br}));
    for (int i = 0; i < count; ++i) {
        const QRectF edge(left, top + i * thickness, right - left, thickness);
        // Paper-wrapped long edges, a little darker towards the floor.
        p.setBrush(vertical(edge, QColor(250, 250, 252), kBoard.darker(110 + 3 * i)));
        p.drawRect(edge);
    }
}

// A paper bag of dry mix standing on the floor, its top folded over.
void drawBag(QPainter& p, const QRectF& box) {
    QPainterPath bag;
    bag.moveTo(box.left() + 6, box.top() + 14);
    bag.lineTo(box.right() - 6, box.top() + 14);
    bag.quadTo(box.right() + 3, box.center().y(), box.right() - 2, box.bottom());
    bag.lineTo(box.left() + 2, box.bottom());
    bag.quadTo(box.left() - 3, box.center().y(), box.left() + 6, box.top() + 14);
    p.setPen(QPen(QColor(150, 118, 70), 1.2));
    p.setBrush(vertical(box, QColor(236, 214, 170), QColor(200, 168, 112)));
    p.drawPath(bag);
    const QRectF fold(box.left() + 6, box.top(), box.width() - 12, 15);
    p.setBrush(vertical(fold, QColor(244, 226, 188), QColor(214, 186, 132)));
    p.drawRoundedRect(fold, 2, 2);
    // A blue band across the bag and a spilled drop of mix on it.
    const QRectF band(box.left() + 1, box.top() + 40, box.width() - 2, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRect(band);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QRectF(band.center().x() - 11, band.top() + 4, 22, 10));
    p.setBrush(QColor(120, 140, 200));
    p.drawEllipse(QRectF(band.center().x() - 6, band.top() + 6.5, 12, 5));
}

// A price tag on a string, the rouble sign on its face.
void drawPriceTag(QPainter& p, QPointF pin, QPointF at, double angle) {
    p.setPen(roundPen(QColor(110, 90, 60), 1.2));
    p.drawLine(pin, at);
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawEllipse(pin, 2.5, 2.5);
    p.save();
    p.translate(at);
    p.rotate(angle);
    QPainterPath tag;
    tag.addPolygon(QPolygonF({QPointF(0, 0), QPointF(12, -17), QPointF(66, -17), QPointF(66, 17),
                              QPointF(12, 17), QPointF(0, 0)}));
    QPainterPath hole;
    hole.addEllipse(QPointF(11, 0), 3.5, 3.5);
    p.setPen(QPen(kWarm.darker(150), 1.2));
    p.setBrush(vertical(QRectF(0, -17, 66, 34), kWarm.lighter(118), kWarm.darker(108)));
    p.drawPath(tag.subtracted(hole));
    p.setPen(QPen(QColor(255, 255, 255, 150), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(19, -12, 42, 24), 3, 3);
    p.translate(34, -9);
    p.scale(1.8, 1.8);
    drawRouble(p, QPointF(0, 0), 10);
    p.restore();
}

void materialsIllustration(QPainter& p) {
    const QRectF all = area(p);
    p.fillRect(all, vertical(all, QColor(238, 243, 255), kBackground));
    const QRectF floor(0, 196, all.width(), all.height() - 196);
    p.fillRect(floor, vertical(floor, QColor(226, 214, 194), QColor(204, 186, 160)));
    p.fillRect(QRectF(0, 196, all.width(), 1.5), QColor(150, 130, 100, 120));

    // Profiles leaning against the wall behind the boards.
    drawProfile(p, QPointF(42, 200), QPointF(92, 26), 10);
    drawProfile(p, QPointF(64, 200), QPointF(126, 20), 10);
    drawProfile(p, QPointF(88, 200), QPointF(142, 38), 8);
    drawProfile(p, QPointF(108, 200), QPointF(170, 56), 8);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 70, 40, 60));
    p.drawEllipse(QRectF(6, 206, 200, 26));  // shadow of the stack
    drawBoardStack(p, 14, 158, 226, 6, 6.5, QPointF(34, -24));
    for (double x : {40.0, 92.0, 144.0})  // screws in the top board, where a stud would run
        drawScrew(p, QPointF(x + 17, 172), 2.6);

    drawBag(p, QRectF(178, 132, 58, 96));
    drawSideScrew(p, QPointF(26, 238), QPointF(60, 231), 4.2, QColor(236, 178, 60));
    drawSideScrew(p, QPointF(70, 243), QPointF(98, 239), 3.6, QColor(150, 156, 170));
    drawSideScrew(p, QPointF(112, 240), QPointF(132, 244), 3.0, QColor(150, 156, 170));

    drawPriceTag(p, QPointF(121, 34), QPointF(150, 64), 24);  // hung on a profile
}

struct Picture {
    const char* name;  // the extension picks the file format
    int width, height;
    void (*draw)(QPainter&);
};

// The application icon for the desktop menu: a sheet of plasterboard on a blue tile, a CD
// profile across it and screws, drawn in units of the tile so it stays crisp at every size.
void applicationIcon(QPainter& p) {
    const QRectF r = area(p);
    const double u = r.width() / 48.0;
    const QRectF tile = r.adjusted(u, u, -u, -u);
    p.setPen(QPen(kNavy, 1.2 * u));
    p.setBrush(vertical(tile, kBlue.lighter(130), kNavy));
    p.drawRoundedRect(tile, 8 * u, 8 * u);
    drawSheet(p, QRectF(11 * u, 13 * u, 22 * u, 28 * u), 5 * u, kBoard, 2);
    for (double y : {18.0, 27.0, 36.0})
        drawScrew(p, QPointF(16 * u, y * u), 1.6 * u);
    drawProfile(p, QPointF(6 * u, 31 * u), QPointF(42 * u, 22 * u), 5 * u);
    drawSideScrew(p, QPointF(41 * u, 5 * u), QPointF(30 * u, 14 * u), 2.2 * u,
                  QColor(200, 200, 210));
}

const Picture kPictures[] = {
    {"s_.jpg", 81, 95, inputIllustration},
    {"c_.jpg", 48, 48, priceSettings},
    {"title.png", 818, 30, titleStrip},
    {"frame_left.png", 4, 360, frameLeft},
    {"frame_right.png", 4, 360, frameRight},
    {"frame_bottom.png", 818, 4, frameBottom},
    {"home.png", 30, 31, homeIcon},
    {"telegram.png", 33, 29, chatIcon},
    {"minimize.png", 37, 32, minimizeButton},
    {"close.png", 41, 33, closeButton},
    {"tab0.png", 48, 48, startTab},
    {"tab1.png", 48, 48, drywallTab},
    {"1K.ico", 48, 48, pictures::mapleTheme},
    {"1M.ico", 48, 48, pictures::standardTheme},
    {"1C.ico", 48, 48, pictures::canadaTheme},
    {"1L.ico", 48, 48, pictures::limeTheme},
    {"1F.ico", 48, 48, pictures::footballTheme},
    {"gear_green.png", 32, 32, [](QPainter& p) { gearIcon(p, QColor(70, 170, 80)); }},
    {"gear_brown.png", 32, 32, [](QPainter& p) { gearIcon(p, QColor(160, 106, 60)); }},
    {"reset.png", 32, 32, resetIcon},
    {"new_version.png", 32, 32, newVersionIcon},
    {"price_list.png", 32, 32, priceListIcon},
    {"openings.png", 40, 40, openingsIcon},
    {"thanks.png", 40, 40, thanksIcon},
    {"ok.bmp", 210, 145, drawingWindowSymbol},
    {"dv.bmp", 90, 178, drawingDoorSymbol},
    {"okno.bmp", 320, 320, drawingOpening},
    {"okno-kark.bmp", 320, 600, drawingOpeningFraming},
    {"arrow.bmp", 25, 15, drawingOffcutArrow},
    {"print.png", 32, 32, printerIcon},
};

// The application icon, in the sizes the desktop's icon theme asks for.
const Picture kIconPictures[] = {
    {"kvarvin-48.png", 48, 48, applicationIcon},
    {"kvarvin-256.png", 256, 256, applicationIcon},
};

// The content folder's pictures: the price list window shows 4_2.bmp, the drawing window
// 1.bmp to 6.bmp.
const Picture kContentPictures[] = {
    {"4_2.bmp", 250, 250, materialsIllustration},
    {"1.bmp", 250, 250, pictures_content::ceilingFrameCard},
    {"2.bmp", 250, 250, pictures_content::wallLiningCard},
    {"3.bmp", 250, 250, pictures_content::jointsCard},
    {"4.bmp", 250, 250, pictures_content::programCard},
    {"5.bmp", 250, 140, pictures_content::videoBanner},
    {"6.bmp", 250, 240, pictures_content::toolsCard},
};

bool write(const QDir& dir, const Picture& pic) {
    QImage img(pic.width, pic.height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        pic.draw(p);
    }
    const QString path = dir.filePath(QString::fromLatin1(pic.name));
    const QByteArray format = QFileInfo(path).suffix().toUpper().toLatin1();
    // JPEG and BMP pictures are opaque and ICO expects straight alpha, so hand each format what
    // it wants.
    const bool jpeg = format == "JPG";
    const bool opaque = jpeg || format == "BMP";
    const QImage out = img.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    // Reading the file back catches a missing image plugin that would otherwise ship a picture
    // the program cannot load.
    if (!out.save(path, format.constData(), jpeg ? 92 : -1) ||
        QImage(path, format.constData()).size() != out.size()) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(path), out.width(), out.height());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // fonts need a running application

    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(".")) {
        std::fprintf(stderr, "could not create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    if (dir.dirName() == QLatin1String("icons")) {
        for (const Picture& pic : kIconPictures)
            ok = write(dir, pic) && ok;
    } else if (dir.dirName() == QLatin1String("ruredevazuz")) {
        for (const Picture& pic : kContentPictures)
            ok = write(dir, pic) && ok;
    } else {
        for (const Picture& pic : kPictures)
            ok = write(dir, pic) && ok;
    }
    return ok ? 0 : 1;
}
