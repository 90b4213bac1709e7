// The content folder's cards: 1.bmp ... 6.bmp beside the working drawing. Each is a rounded card
// with a title band, a small illustration of the job it links to and a footer line.
#include "tools/pictures_content.h"
#include "tools/picture_kit.h"

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

namespace pictures_content {
namespace {

using kvarvin::picture_kit::area;
using kvarvin::picture_kit::vertical;

// Shared palette: kInk for captions and lines, kBoard and kBoardEdge for plasterboard, kMetal as
// the default profile colour, kHanger for hangers and kScrew for screw heads.
const QColor kInk(30, 44, 102);
const QColor kBoard(236, 238, 242);
const QColor kBoardEdge(150, 160, 184);
const QColor kMetal(176, 186, 204);
const QColor kHanger(0, 120, 40);
const QColor kScrew(80, 88, 108);

// Sizes are in pixels, truncated to whole pixels, so the cards look the same whatever the device's
// resolution.
QFont font(double pixels, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(static_cast<int>(pixels));
    f.setBold(bold);
    return f;
}

// The card: white corners, a light body, a title band in `accent` and a footer line. Returns
// the free area between band and footer.
QRectF card(QPainter& p, const QString& title, const QString& footer, QColor accent) {
    // Worked size for a 260x200 picture: body is (2,2) 256x196, band is y 2..42, footer is y
    // 170..194, and the returned free area is (12,50) 236x116, ending 4 px above the footer.
    const QRectF all = area(p);
    p.fillRect(all, Qt::white);
    const QRectF body = all.adjusted(2, 2, -2, -2);
    QPainterPath shape;
    shape.addRoundedRect(body, 12, 12);
    p.setPen(QPen(accent.darker(130), 1.5));
    p.setBrush(vertical(body, QColor(250, 251, 255), QColor(226, 233, 250)));
    p.drawPath(shape);

    // The band is a plain rectangle, clipped to the rounded shape so its top corners follow the
    // card's rounding; restore() drops the clip before the text is drawn.
    const QRectF band(body.left(), body.top(), body.width(), 40);
    p.save();
    p.setClipPath(shape);
    p.fillRect(band, vertical(band, accent.lighter(120), accent));
    p.restore();
    p.setPen(Qt::white);
    p.setFont(font(16, true));
    p.drawText(band.adjusted(10, 0, -10, 0), Qt::AlignVCenter | Qt::AlignLeft, title);

    const QRectF foot(body.left() + 10, body.bottom() - 28, body.width() - 20, 24);
    p.setPen(accent.darker(140));
    p.setFont(font(12, true));
    // The footer is right-aligned and always ends with an arrow, so every card reads as a link.
    p.drawText(foot, Qt::AlignVCenter | Qt::AlignRight, footer + QStringLiteral("  →"));
    return QRectF(body.left() + 10, band.bottom() + 8, body.width() - 20,
                  foot.top() - band.bottom() - 12);
}

// The shading runs across the bar's narrow side: top to bottom for a wide bar, left to right for a
// tall or square one. This keeps horizontal and vertical profiles looking rounded the same way.
void bar(QPainter& p, const QRectF& r, QColor metal = kMetal) {
    QLinearGradient g(r.topLeft(), r.width() > r.height() ? r.bottomLeft() : r.topRight());
    g.setColorAt(0, metal.lighter(125));
    g.setColorAt(0.5, metal);
    g.setColorAt(1, metal.darker(125));
    p.setPen(QPen(metal.darker(160), 0.8));
    p.setBrush(g);
    p.drawRect(r);
}

// A plasterboard sheet in the shared board colours, shaded top to bottom over its own rectangle.
void sheet(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kBoardEdge, 1));
    p.setBrush(vertical(r, kBoard.lighter(104), kBoard.darker(106)));
    p.drawRect(r);
}

// A screw head seen from the front, 2.6 px in radius, centred on c.
void screw(QPainter& p, QPointF c) {
    p.setPen(QPen(kScrew.darker(130), 0.8));
    p.setBrush(QColor(150, 156, 170));
    p.drawEllipse(c, 2.6, 2.6);
}

// The point is the text's baseline, not its top-left corner.
void caption(QPainter& p, QPointF at, const QString& text) {
    p.setFont(font(11, false));
    p.setPen(kInk);
    p.drawText(at, text);
}

}  // namespace

// Shows a slab, three hangers, a CD profile and a screwed sheet, stacked from the top of the free
// area.
void ceilingFrameCard(QPainter& p) {
    const QRectF free =
        card(p, QStringLiteral("Каркас потолка"), QStringLiteral("пошагово"), QColor(48, 92, 190));
    const double left = free.left(), right = free.right(), top = free.top();
    // The slab, hatched.
    const QRectF slab(left, top, free.width(), 16);
    p.fillRect(slab, QColor(200, 200, 206));
    p.save();
    p.setClipRect(slab);
    p.setPen(QPen(QColor(150, 150, 160), 1));
    // Diagonal strokes every 8 px from bottom-left to top-right. The clip cuts the last strokes at
    // the slab's right edge, and restore() removes the clip again.
    for (double x = left; x < right; x += 8)
        p.drawLine(QPointF(x, slab.bottom()), QPointF(x + 8, slab.top()));
    p.restore();
    // Hangers down to the profile, the profile, the sheet under it.
    const double profileY = top + 70;
    // The hangers sit at fixed offsets from the left edge, whatever the card's width. Each gets a
    // short 10 px crossbar just under the slab as its fixing.
    for (double x : {left + 30, left + 100, left + 170}) {
        p.setPen(QPen(kHanger, 3));
        p.drawLine(QPointF(x, slab.bottom()), QPointF(x, profileY));
        p.setPen(QPen(kHanger.darker(130), 1.5));
        p.drawLine(QPointF(x - 5, slab.bottom() + 2), QPointF(x + 5, slab.bottom() + 2));
    }
    bar(p, QRectF(left, profileY, free.width(), 10));
    const QRectF board(left, profileY + 18, free.width(), 14);
    sheet(p, board);
    // One screw every 45 px along the sheet's centre line, starting 20 px in.
    for (double x = left + 20; x < right; x += 45)
        screw(p, QPointF(x, board.center().y()));
    // Placed just right of the first hanger (left + 30), halfway down it.
    caption(p, QPointF(left + 36, top + 44), QStringLiteral("подвес"));
    caption(p, QPointF(left + 4, profileY + 48), QStringLiteral("профиль CD 60, лист ГКЛ"));
}

void wallLiningCard(QPainter& p) {
    const QRectF free = card(p, QStringLiteral("Обшивка стен"), QStringLiteral("как крепить"),
                             QColor(40, 130, 110));
    // The bottom 20 px of the free area are kept for the stud-spacing marker.
    const QRectF wall(free.left(), free.top(), free.width(), free.height() - 20);
    p.fillRect(wall, QColor(226, 200, 180));
    p.setPen(QPen(QColor(196, 160, 140), 1));
    for (double y = wall.top() + 12; y < wall.bottom(); y += 12)  // brick courses
        p.drawLine(QPointF(wall.left(), y), QPointF(wall.right(), y));
    // Studs are 9 px wide, every 38 px from 8 px in, so their centres are at 12.5, 50.5, 88.5 ...
    // px from the wall's left edge.
    for (double x = wall.left() + 8; x < wall.right(); x += 38)
        bar(p, QRectF(x, wall.top(), 9, wall.height()));
    const QRectF board(wall.left() + 4, wall.top() + 6, 100, wall.height() - 6);
    sheet(p, board);
    // The board starts 4 px in, so the screw columns at 8.5, 46.5 and 84.5 land at 12.5, 50.5 and
    // 88.5 from the wall's edge, on the first three stud centres. Rows are 24 px apart.
    for (double y = board.top() + 14; y < board.bottom(); y += 24) {
        screw(p, QPointF(board.left() + 8.5, y));
        screw(p, QPointF(board.left() + 46.5, y));
        screw(p, QPointF(board.left() + 84.5, y));
    }
    // The stud spacing.
    const double y = free.bottom() - 8;
    p.setPen(QPen(kInk, 1));
    // The marker is 38 px long, the same as the stud pitch drawn above, and is labelled with the
    // real spacing.
    p.drawLine(QPointF(wall.left() + 122, y), QPointF(wall.left() + 160, y));
    caption(p, QPointF(wall.left() + 166, y + 4), QStringLiteral("60 см"));
}

void jointsCard(QPainter& p) {
    const QRectF free =
        card(p, QStringLiteral("Заделка швов"), QStringLiteral("советы"), QColor(170, 96, 40));
    const double mid = free.center().x();
    // Each sheet stops 1 px short of the middle, which leaves a 2 px joint for the tape to cover.
    sheet(p, QRectF(free.left(), free.top(), mid - free.left() - 1, free.height()));
    sheet(p, QRectF(mid + 1, free.top(), free.right() - mid - 1, free.height()));
    // Tape over the joint, then filler spread by the trowel.
    const QRectF tape(mid - 7, free.top(), 14, free.height());
    p.fillRect(tape, QColor(250, 246, 226));
    p.setPen(QPen(QColor(210, 200, 170), 0.6));
    // Slanted strokes every 4 px give the tape its texture.
    for (double y = tape.top(); y < tape.bottom(); y += 4)
        p.drawLine(QPointF(tape.left(), y), QPointF(tape.right(), y + 4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(246, 246, 240, 220));
    // The filler is translucent (alpha 220), so the tape and joint show faintly through it. It
    // covers 55% of the height.
    p.drawRoundedRect(QRectF(mid - 22, free.top() + 8, 44, free.height() * 0.55), 10, 10);
    // The trowel blade lies right of the joint, tilted. Its gradient is spread over the blade's
    // bounding box.
    QPolygonF blade({QPointF(mid + 10, free.top() + 40), QPointF(mid + 80, free.top() + 22),
                     QPointF(mid + 88, free.top() + 58), QPointF(mid + 18, free.top() + 76)});
    p.setPen(QPen(QColor(90, 96, 110), 1));
    p.setBrush(vertical(blade.boundingRect(), QColor(232, 236, 244), QColor(170, 178, 194)));
    p.drawPolygon(blade);
    // The handle reuses the grey outline pen set for the blade.
    p.setBrush(QColor(60, 40, 30));
    p.drawRoundedRect(QRectF(mid + 86, free.top() + 34, 40, 12), 5, 5);
}

void programCard(QPainter& p) {
    // The card's white corners are what the ceiling drawing lets through.
    const QRectF free =
        card(p, QStringLiteral("Кварвин"), QStringLiteral("поделиться"), QColor(30, 60, 150));
    // A house of profiles: the program's sign.
    const QPointF c(free.center().x(), free.top() + 54);
    // Left open: a polyline with no brush, so only the two orange strokes of the roof are drawn,
    // with its apex 40 px above c.
    QPolygonF roof({c + QPointF(-50, 0), c + QPointF(0, -40), c + QPointF(50, 0)});
    p.setPen(QPen(QColor(245, 146, 52), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(roof);
    // Two tall posts with the sheet between them. The posts span x -38..-28 and +28..+38 around c,
    // and the sheet spans -26..+26, which leaves 2 px gaps.
    bar(p, QRectF(c.x() - 38, c.y() + 2, 10, 52));
    bar(p, QRectF(c.x() + 28, c.y() + 2, 10, 52));
    sheet(p, QRectF(c.x() - 26, c.y() + 6, 52, 48));
    p.setFont(font(12, true));
    p.setPen(kInk);
    // Word-wrapped into a 40 px strip under the house, centred across the free area.
    p.drawText(QRectF(free.left(), c.y() + 60, free.width(), 40),
               Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Гипсокартон, профиль и крепеж — расчет за минуту"));
}

// Does not use card(): a dark rounded banner with a play button at the left and two lines of text,
// without a title band or footer.
void videoBanner(QPainter& p) {
    const QRectF all = area(p);
    p.fillRect(all, Qt::white);
    const QRectF body = all.adjusted(2, 2, -2, -2);
    p.setPen(QPen(QColor(20, 30, 70), 1.5));
    p.setBrush(vertical(body, QColor(58, 78, 150), QColor(20, 30, 70)));
    p.drawRoundedRect(body, 12, 12);
    const QPointF c(body.left() + 52, body.center().y());
    // The centre is offset 8 px up-left and the radius (40) is larger than the circle (30), so the
    // button gets a highlight without reaching the dark end.
    QRadialGradient g(c - QPointF(8, 8), 40);
    g.setColorAt(0, QColor(255, 120, 90));
    g.setColorAt(1, QColor(200, 40, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, 30, 30);
    p.setBrush(Qt::white);
    // A right-pointing triangle, 24 px wide, roughly centred in the circle.
    p.drawPolygon(QPolygonF({c + QPointF(-9, -14), c + QPointF(15, 0), c + QPointF(-9, 14)}));
    p.setPen(Qt::white);
    p.setFont(font(17, true));
    // Text starts at x + 94, clear of the button, which ends at 52 + 30 = 82.
    p.drawText(QRectF(body.left() + 94, body.top() + 26, body.width() - 100, 30),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Видеоуроки"));
    p.setFont(font(12, false));
    p.drawText(QRectF(body.left() + 94, body.top() + 58, body.width() - 100, 50),
               Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("монтаж гипсокартона от каркаса до швов"));
}

// Four tools drawn at fixed offsets in the free area: a level, a screwdriver, a utility knife and
// a tape measure.
void toolsCard(QPainter& p) {
    const QRectF free =
        card(p, QStringLiteral("Инструмент"), QStringLiteral("список"), QColor(90, 70, 150));
    const double left = free.left(), top = free.top();
    // Level.
    const QRectF level(left, top + 4, free.width(), 18);
    p.setPen(QPen(QColor(150, 120, 20), 1));
    p.setBrush(vertical(level, QColor(255, 214, 90), QColor(226, 170, 30)));
    p.drawRoundedRect(level, 3, 3);
    p.setBrush(QColor(170, 230, 140));
    // The bubble window is centred along the level.
    p.drawRoundedRect(QRectF(level.center().x() - 14, level.top() + 4, 28, 10), 5, 5);
    // Screwdriver.
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(60, 60, 70));
    // Handle, orange collar, then the shaft as a wide bar, shaded top to bottom.
    p.drawRoundedRect(QRectF(left + 6, top + 44, 70, 30), 8, 8);
    p.setBrush(QColor(245, 146, 52));
    p.drawRect(QRectF(left + 76, top + 52, 30, 14));
    bar(p, QRectF(left + 106, top + 56, 40, 6), QColor(160, 166, 180));
    // Utility knife.
    QPolygonF knife({QPointF(left + 10, top + 110), QPointF(left + 120, top + 96),
                     QPointF(left + 124, top + 112), QPointF(left + 14, top + 124)});
    p.setBrush(QColor(240, 200, 40));
    p.drawPolygon(knife);
    // The blade continues from the knife's right end.
    QPolygonF blade({QPointF(left + 120, top + 97), QPointF(left + 150, top + 98),
                     QPointF(left + 124, top + 110)});
    p.setBrush(QColor(210, 216, 226));
    p.drawPolygon(blade);
    // Tape measure.
    const QPointF c(free.right() - 36, top + 84);
    p.setBrush(QColor(200, 40, 40));
    p.drawRoundedRect(QRectF(c.x() - 30, c.y() - 30, 60, 60), 14, 14);
    p.setBrush(QColor(240, 240, 240));
    p.drawEllipse(c, 12, 12);
    p.setBrush(QColor(255, 220, 60));
    // The pulled-out tape is drawn after the case, so it lies over the case's lower-left corner.
    p.drawRect(QRectF(c.x() - 70, c.y() + 22, 44, 8));
}

}  // namespace pictures_content
