/*
 * Tests the pixel results of the Canvas drawing calls and of drawSchemePicture by reading single
 * pixels back after each call. Together the Canvas tests cover five behaviours. Lines leave out
 * their end point, and rectangles leave out their right and bottom edge. Text cells fill with the
 * brush. Flood fill stops at a boundary colour. Alpha blending multiplies opacity by pixel alpha.
 * The scheme tests draw pictures onto one canvas in turn, so a later picture paints over what an
 * earlier one left.
 */
#include "drawing/canvas.h"

#include <gtest/gtest.h>

#include "drawing/scheme_pictures.h"

namespace kvarvin {
namespace {

// Untouched canvas pixels read as kWhite, outlines drawn with the default pen read as kBlack, and
// kRedFill is the fill of the window and door marks in the scheme pictures.
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kRedFill = qRgb(236, 0, 0);

TEST(Canvas, LineLeavesItsEndPixel) {
    Canvas c(40, 40);
    // From (10,10) to (20,10) only x = 10..19 are painted; the end point x = 20 stays white.
    c.line(10, 10, 20, 10);
    for (int x = 10; x <= 19; ++x)
        EXPECT_EQ(c.pixel(x, 10), kBlack) << x;
    EXPECT_EQ(c.pixel(20, 10), kWhite);
    EXPECT_EQ(c.pixel(9, 10), kWhite);
    c.lineTo(20, 15);  // continues from the end point, which now gets painted as a start
    EXPECT_EQ(c.pixel(20, 10), kBlack);
    EXPECT_EQ(c.pixel(20, 15), kWhite);
}

TEST(Canvas, RectangleRightAndBottomAreExclusive) {
    Canvas c(200, 100);
    c.setBrush(QColor(0, 0, 255));
    // Width 100 and height 50 from (64,20) give an outline on x 64..163 and y 20..69, since 64 +
    // 100 - 1 = 163 and 20 + 50 - 1 = 69; the blue brush fills inside it.
    c.rectangleWH(64, 20, 100, 50);
    for (const QPoint p :
         {QPoint(64, 20), QPoint(163, 20), QPoint(64, 69), QPoint(163, 69), QPoint(100, 20)}) {
        EXPECT_EQ(c.pixel(p.x(), p.y()), kBlack) << p.x() << "," << p.y();
    }
    for (const QPoint p : {QPoint(164, 40), QPoint(100, 70), QPoint(63, 40), QPoint(100, 19)}) {
        EXPECT_EQ(c.pixel(p.x(), p.y()), kWhite) << p.x() << "," << p.y();
    }
    EXPECT_EQ(c.pixel(65, 21), qRgb(0, 0, 255));
    EXPECT_EQ(c.pixel(162, 68), qRgb(0, 0, 255));
}

TEST(Canvas, TextCellHidesWhatIsUnderIt) {
    Canvas c(200, 100);
    c.setPen(QColor(128, 128, 128));
    c.line(0, 55, 200, 55);
    c.setBrush(Qt::white);
    c.setFont(QStringLiteral("Tahoma"), 10);
    // The text cell starting at x = 50 is filled with the white brush, so it covers the grey line
    // at y = 55 for textExtent's width.
    c.textOut(50, 50, QStringLiteral("12 шт"));
    const QSize cell = c.textExtent(QStringLiteral("12 шт"));
    ASSERT_GT(cell.width(), 10);
    // Under the cell the grey line is gone (text pixels may be dark, never the line's grey).
    for (int x = 50; x < 50 + cell.width(); ++x)
        EXPECT_NE(c.pixel(x, 55), qRgb(128, 128, 128)) << x;
    EXPECT_EQ(c.pixel(49, 55), qRgb(128, 128, 128));
    // The first pixel past the cell, 50 + width, keeps the grey, so the cell's right edge is
    // exclusive.
    EXPECT_EQ(c.pixel(50 + cell.width(), 55), qRgb(128, 128, 128));
}

TEST(Canvas, RotatedTextRunsUpwardsFromItsPoint) {
    Canvas c(100, 100);
    c.setBrush(QColor(0, 255, 0));
    // The third argument, 900, turns the text so that its cell runs up and to the right from the
    // textOut point.
    c.setFont(QStringLiteral("Tahoma"), 10, 900);
    c.textOut(50, 80, QStringLiteral("2,5 м"));
    EXPECT_EQ(c.pixel(52, 78), qRgb(0, 255, 0));  // above and right of the point: the cell
    EXPECT_EQ(c.pixel(48, 78), kWhite);           // left of the point: nothing
    EXPECT_EQ(c.pixel(52, 82), kWhite);           // below the point: nothing
}

TEST(Canvas, FloodFillStopsAtTheBoundaryColour) {
    Canvas c(50, 50);
    c.rectangleWH(10, 10, 20, 20);
    c.setBrush(QColor(255, 0, 0));
    // The fill starts at (15,15) inside the black outline on 10..29, paints up to that outline,
    // and leaves the outline and the outside as they were.
    c.floodFill(15, 15, Qt::black);
    EXPECT_EQ(c.pixel(15, 15), qRgb(255, 0, 0));
    EXPECT_EQ(c.pixel(28, 28), qRgb(255, 0, 0));
    EXPECT_EQ(c.pixel(10, 10), kBlack);
    EXPECT_EQ(c.pixel(5, 5), kWhite);
}

TEST(Canvas, AlphaBlendCombinesOpacityAndPixelAlpha) {
    Canvas c(10, 10);
    QImage red(4, 4, QImage::Format_ARGB32);
    red.fill(qRgba(255, 0, 0, 255));
    red.setPixel(0, 0, qRgba(255, 0, 0, 0));
    // At opacity 128 the fully transparent pixel at (0,0), placed at (2,2), leaves the white
    // untouched. Opaque red keeps red at 255 and pulls green from 255 down to about 127.
    c.alphaBlend(2, 2, red, 128);
    EXPECT_EQ(c.pixel(2, 2), kWhite);  // transparent pixel
    const QRgb half = c.pixel(3, 3);
    EXPECT_EQ(qRed(half), 255);
    EXPECT_NEAR(qGreen(half), 127, 2);
}

// `walls` defaults to true; the Room case passes false to stand for a room of height zero.
SchemeValues scheme(SchemeKind kind, bool window, bool door, bool walls = true) {
    SchemeValues s;
    s.kind = kind;
    s.windowMark = window;
    s.doorMark = door;
    s.wallLines = walls;
    return s;
}

TEST(SchemePicture, CeilingWithoutOpeningsLeavesTheWallsEmpty) {
    // The canvas is the size the scheme pictures are drawn for.
    Canvas c(kSchemeWidth, kSchemeHeight);
    drawSchemePicture(c, scheme(SchemeKind::Ceiling, false, false));
    EXPECT_EQ(c.pixel(10, 0), qRgb(255, 191, 0));  // the frame
    EXPECT_EQ(c.pixel(320, 100), qRgb(255, 191, 0));
    EXPECT_EQ(c.pixel(64, 110), kBlack);  // wall outlines
    EXPECT_EQ(c.pixel(244, 159), kBlack);
    for (int x = 65; x < 163; ++x)
        EXPECT_EQ(c.pixel(x, 135), kWhite) << x;  // nothing inside
    EXPECT_EQ(c.pixel(72, 45), kBlack);           // ceiling profiles
}

TEST(SchemePicture, RoomOfHeightZeroHasMarksButNoWallLines) {
    Canvas c(kSchemeWidth, kSchemeHeight);
    // With wallLines false the window and door marks are still filled, but x = 79 and 232 stay
    // white. The second canvas, with walls on, draws a black line at 79.
    drawSchemePicture(c, scheme(SchemeKind::Room, true, true, false));
    EXPECT_EQ(c.pixel(100, 135), kRedFill);
    EXPECT_EQ(c.pixel(210, 140), kRedFill);
    EXPECT_EQ(c.pixel(79, 135), kWhite);
    EXPECT_EQ(c.pixel(232, 135), kWhite);
    Canvas tall(kSchemeWidth, kSchemeHeight);
    drawSchemePicture(tall, scheme(SchemeKind::Room, true, false));
    EXPECT_EQ(tall.pixel(79, 135), kBlack);
    EXPECT_EQ(tall.pixel(179, 135), kBlack);  // the plain second wall
}

TEST(SchemePicture, AWallCoversTheMarksOfAnEarlierRoom) {
    Canvas c(kSchemeWidth, kSchemeHeight);
    drawSchemePicture(c, scheme(SchemeKind::Room, true, true));
    ASSERT_EQ(c.pixel(100, 135), kRedFill);
    // drawSchemePicture does not clear the canvas first. The plain Wall scheme paints white over
    // the Room's red marks, and the later Wall with a door mark brings the red at (210,140) back.
    drawSchemePicture(c, scheme(SchemeKind::Wall, false, false));
    EXPECT_EQ(c.pixel(100, 135), kWhite);
    EXPECT_EQ(c.pixel(210, 140), kWhite);
    EXPECT_EQ(c.pixel(108, 135), kBlack);  // the plain first wall's studs
    drawSchemePicture(c, scheme(SchemeKind::Wall, false, true));
    EXPECT_EQ(c.pixel(178, 112), kBlack);  // grey studs redrawn in black by the open set
    EXPECT_EQ(c.pixel(210, 140), kRedFill);
}

}  // namespace
}  // namespace kvarvin
