/*
 * Draws the small room scheme and the grid ceiling picture with fixed pixel geometry.
 * drawSchemePicture first lays an amber frame and three white-filled rectangles: the ceiling plan
 * at the top, the first wall below it and the second wall to its right. Then, by the scheme's
 * kind, it adds red window and door marks and symbolic stud, joint and ceiling lines. The mark
 * helpers put the brush back to white, and each grey step puts the pen back to black.
 */
#include "drawing/scheme_pictures.h"

#include <initializer_list>

namespace kvarvin {
namespace {

const QColor kAmber(255, 191, 0);
const QColor kRed(236, 0, 0);
const QColor kGrey125(125, 125, 125);
const QColor kGrey128(128, 128, 128);

struct Segment {
    int x1, y1, x2, y2;
};

// Symbolic studs (vertical, across the wall's height) and joints (horizontal).
struct LineSet {
    std::initializer_list<int> studs;
    std::initializer_list<Segment> joints;
};

// Open sets split the joint at the opening's sides. The first wall's window spans x = 94 to 124,
// so its studs stop at 93 and 124 and the middle joint piece lies one pixel lower.
const LineSet kFirstWallOpen{{79, 93, 124, 138, 151},
                             {{64, 117, 93, 117}, {93, 118, 124, 118}, {124, 117, 163, 117}}};
const LineSet kFirstWallPlain{{108, 79, 93, 123, 138, 151}, {{65, 116, 163, 116}}};
const LineSet kSecondWallOpen{{178, 190, 203, 219, 232},
                              {{166, 117, 203, 117}, {203, 118, 219, 118}, {219, 116, 245, 116}}};
const LineSet kSecondWallPlain{{179, 193, 207, 221, 235}, {{166, 116, 245, 116}}};

// Studs run the full height of the wall rectangles, from y = 110 to 160.
void drawLineSet(Canvas& c, const LineSet& set) {
    for (int x : set.studs)
        c.line(x, 110, x, 160);
    for (const Segment& s : set.joints)
        c.line(s.x1, s.y1, s.x2, s.y2);
}

void drawCeilingLines(Canvas& c) {
    // Ten ceiling studs, from x = 72 to 153 every 9 px, across the plan rectangle.
    for (int x = 72; x <= 153; x += 9)
        c.line(x, 20, x, 70);
    for (const Segment& s :
         {Segment{64, 26, 90, 26}, Segment{64, 61, 90, 61}, Segment{90, 43, 117, 43},
          Segment{117, 26, 144, 26}, Segment{117, 61, 144, 61}, Segment{144, 54, 163, 54}}) {
        c.line(s.x1, s.y1, s.x2, s.y2);
    }
}

void drawBase(Canvas& c) {
    c.setBrush(Qt::white);
    c.setPen(kAmber);
    c.line(0, 0, 321, 0);
    c.line(0, 0, 0, 321);
    c.line(0, 288, 321, 288);
    c.line(320, 0, 320, 289);
    c.setPen(Qt::black);
    c.rectangleWH(64, 20, 100, 50);
    c.rectangleWH(64, 110, 100, 50);
    c.rectangleWH(165, 110, 80, 50);
}

// The red fill is inset 1 px inside the black outline. The brush goes back to white so later
// rectangles are filled white.
void drawWindowMark(Canvas& c) {
    c.rectangleWH(94, 126, 30, 20);
    c.setBrush(kRed);
    c.fillRectWH(95, 127, 28, 18);
    c.setBrush(Qt::white);
}

void drawDoorMark(Canvas& c) {
    c.rectangleWH(204, 125, 15, 30);
    c.setBrush(kRed);
    c.fillRectWH(205, 126, 13, 28);
    c.setBrush(Qt::white);
}

}  // namespace

void drawSchemePicture(Canvas& c, const SchemeValues& s) {
    drawBase(c);
    switch (s.kind) {
        case SchemeKind::Ceiling:
            // The openings of the room tab are shown with grey studs around them.
            if (s.windowMark) {
                drawWindowMark(c);
                c.setPen(kGrey125);
                drawLineSet(c, kFirstWallOpen);
                c.setPen(Qt::black);
            }
            if (s.doorMark) {
                drawDoorMark(c);
                c.setPen(kGrey125);
                drawLineSet(c, kSecondWallOpen);
                c.setPen(Qt::black);
            }
            drawCeilingLines(c);
            break;
        case SchemeKind::Room:
            if (s.windowMark)
                drawWindowMark(c);
            if (s.doorMark)
                drawDoorMark(c);
            c.setPen(Qt::black);
            // Wall lines are drawn only when the scheme asks for them, and each wall takes its
            // open set when its opening is marked.
            if (s.wallLines) {
                drawLineSet(c, s.windowMark ? kFirstWallOpen : kFirstWallPlain);
                drawLineSet(c, s.doorMark ? kSecondWallOpen : kSecondWallPlain);
            }
            drawCeilingLines(c);
            break;
        case SchemeKind::Wall:
            drawLineSet(c, kFirstWallPlain);
            if (s.doorMark) {
                drawDoorMark(c);
                c.setPen(kGrey128);
                c.line(178, 110, 178, 160);
                c.line(190, 110, 190, 160);
                c.setPen(Qt::black);
                drawLineSet(c, kSecondWallOpen);
            }
            drawCeilingLines(c);
            break;
        // The grid kind always uses both open line sets, whether or not an opening is marked, and
        // draws no ceiling lines.
        case SchemeKind::Grid:
            if (s.windowMark)
                drawWindowMark(c);
            if (s.doorMark)
                drawDoorMark(c);
            c.setPen(Qt::black);
            drawLineSet(c, kFirstWallOpen);
            drawLineSet(c, kSecondWallOpen);
            break;
    }
}

QImage gridCeilingPicture() {
    Canvas c(100, 50);
    c.setPen(QColor(60, 60, 60));
    c.rectangleWH(0, 0, 100, 50);
    // Eight vertical and four horizontal lines, 12 px apart, inside the 100 by 50 border.
    for (int x = 12; x < 100; x += 12)
        c.line(x, 0, x, 50);
    for (int y = 12; y < 50; y += 12)
        c.line(0, y, 100, y);
    return c.image();
}

}  // namespace kvarvin
