/*
 * Turns extended-precision centimetre values into drawing calls on a Canvas. Px and LoopCount keep
 * pixel positions and loop counts bounded even for NaN or huge inputs. The label and line helpers
 * set the pen, brush and font they need and mostly leave a black one-pixel pen behind. The pattern
 * functions draw profiles or studs, green hanger ticks and staggered sheet joints, with a 50-pixel
 * margin. Several of them reuse the same current-point and pen state of the canvas, so each sets
 * its pen before drawing.
 */
#include "drawing/drawing_primitives.h"

#include <QFont>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>

#include "drawing/file_names.h"

namespace kvarvin {
namespace {

constexpr Extended kFarOff = 1 << 28;    // far beyond the largest surface (16384 px)
constexpr long long kLoopCap = 1 << 16;  // well past the largest surface at 1 px a step

const QString& drawingFont() {
    // A function-local static runs the substitution once, on first use, with initialisation that
    // C++ makes thread-safe.
    static const QString family = [] {
        // The drawings name the font of their texts; machines without it use its metric twin.
        QFont::insertSubstitutions(
            QStringLiteral("Times New Roman"),
            {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
        return QStringLiteral("Times New Roman");
    }();
    return family;
}

}  // namespace

int Px(Extended v) {
    // NaN and infinity go far up and left of the picture, where the line clipping in Canvas
    // discards them.
    if (!std::isfinite(v))
        return static_cast<int>(-kFarOff);
    const Extended r = Round(v);
    // Clamping keeps the cast within int: Px(1e12) gives 268435456.
    if (r > kFarOff)
        return static_cast<int>(kFarOff);
    if (r < -kFarOff)
        return static_cast<int>(-kFarOff);
    return static_cast<int>(r);
}

long long LoopCount(Extended x) {
    if (!(x >= 1))  // also NaN
        return 0;
    // Example: 3.7 gives 3, 0.9 gives 0, 1e9 gives 65536.
    return x >= kLoopCap ? kLoopCap : static_cast<long long>(Int(x));
}

QString NumberText(double value) {
    char buffer[64];
    // Fifteen significant digits hide binary noise: 0.1 prints as "0,1", 2.5 as "2,5", very large
    // values in exponent form. If the conversion fails the text is empty.
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    QString text = QString::fromLatin1(buffer, ec == std::errc() ? end - buffer : 0);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

double RoundToHundredths(double value) {
    // value * 100 is exact in extended precision, so the tie test is exact too.
    return static_cast<double>(Round(static_cast<Extended>(value) * 100) / 100);
}

void DrawLine(Canvas& c, int x1, int y1, int x2, int y2) {
    c.line(x1, y1, x2, y2);
}

void DrawLabel(Canvas& c, int x, int y, const QString& text, double angle, int size) {
    c.setFont(drawingFont(), size, static_cast<int>(std::trunc(angle * 10)));
    c.setFontColor(Qt::black);
    c.setBrush(Qt::white);
    c.textOut(x, y, text);
}

void DrawOutline(Canvas& c, int left, int top, int right, int bottom) {
    // The outline is drawn with a two-pixel pen through QPainter, then the pen goes back to black
    // at one pixel.
    c.setPen(kDrawingBlack, 2);
    DrawLine(c, left - 1, top, right, top);
    DrawLine(c, left, bottom, right, bottom);
    DrawLine(c, left, top, left, bottom);
    DrawLine(c, right, top, right, bottom);
    c.setPen(kDrawingBlack, 1);
}

void DrawHangerTick(Canvas& c, int x, int y) {
    c.setPen(kHangerGreen);
    // With the end pixel unpainted, a tick at x=100 covers columns 98 to 101.
    DrawLine(c, x - 2, y, x + 2, y);
    c.setPen(kDrawingBlack);
}

void DrawTopDimension(Canvas& c, double L, double Yt, const QString& caption, double value) {
    const Extended l = L, yt = Yt;
    const int t = Px(yt);
    // Example L=350, Yt=0: the caption starts at x 175, y 10, the dimension line runs at y 26 from
    // 50 to 400, and the extension lines go from y 19 down to 50.
    DrawLabel(c, Px((l + 50) / 2 - 25), t + 10, caption + NumberText(value) + QStringLiteral(" м"));
    DrawLine(c, 50, t + 26, Px(l + 50), Px(yt + 26));
    DrawLine(c, 50, t + 19, 50, Px(yt + 50));
    DrawLine(c, Px(l + 50), t + 19, Px(l + 50), Px(yt + 50));
}

void DrawSideDimension(Canvas& c, double L, double Yt, double H, double value) {
    const Extended l = L, yt = Yt, h = H;
    const int t = Px(yt);
    // The value is written upwards at L + 60; the dimension line runs at L + 75, between extension
    // lines from L + 50 to L + 81 at the top and bottom of the height H.
    DrawLabel(c, Px(l + 60), t + Px((h + 50) / 2 + 25), NumberText(value) + QStringLiteral(" м"),
              90);
    DrawLine(c, Px(l + 75), t + 50, Px(l + 75), Px(yt + h + 50));
    DrawLine(c, Px(l + 50), t + 50, Px(l + 81), Px(yt + 50));
    DrawLine(c, Px(l + 50), t + Px(h + 50), Px(l + 81), Px(yt + h + 50));
}

void DrawMaterialColumn(Canvas& c, double L, const std::vector<ColumnRow>& rows) {
    // Example: L=350 puts the column at x 460.
    const int x = Px(static_cast<Extended>(L) + 60) + 50;
    for (const ColumnRow& row : rows)
        DrawLabel(c, x, row.y, row.text);
}

std::vector<ColumnRow> PlanColumnRows(const PlanQuantities& q) {
    const QString pieces = QStringLiteral(" шт");
    // Rows are 15 pixels apart inside a group and 20 between groups; sheets and ud are rounded to
    // hundredths, the other counts are printed as given.
    std::vector<ColumnRow> rows{
        {50, QStringLiteral("гипсокартон ")},
        {65, QStringLiteral("потолочный:")},
        {80, NumberText(RoundToHundredths(q.sheets)) + QStringLiteral(" листов")},
        {100, QStringLiteral("профиль")},
        {115, QStringLiteral("cd60 4м:")},
        {130, NumberText(q.cd4) + pieces},
        {150, QStringLiteral("профиль")},
        {165, QStringLiteral("cd60 3м:")},
        {180, NumberText(q.cd3) + pieces},
        {200, QStringLiteral("профиль")},
        {215, QStringLiteral("ud27 3м:")},
        {230, NumberText(RoundToHundredths(q.ud)) + pieces},
        {250, QStringLiteral("подвес")},
        {265, QStringLiteral("es:")},
        {280, NumberText(q.hangers) + pieces},
        {300, QStringLiteral("саморез")},
        {315, QStringLiteral("25 мм:")},
        {330, NumberText(q.screws) + pieces},
    };
    // The three area rows are added only when an area is set.
    if (q.area) {
        rows.push_back({350, QStringLiteral("потолок")});
        rows.push_back({365, QStringLiteral("площадь:")});
        rows.push_back({380, NumberText(RoundToHundredths(*q.area)) + QStringLiteral(" м кв")});
    }
    return rows;
}

void DrawJumperNote(Canvas& c, Extended top, const QString& subject) {
    DrawLabel(c, 50, Px(top),
              QStringLiteral("Внимание! при высоте %1 больше 2,5 м но меньше 2,59 м").arg(subject));
    DrawLabel(c, 50, Px(top + 15),
              QStringLiteral("профиль для перемычек гипсокартона показывается, но в расчетах "
                             "не учитывается"));
}

void DrawPlanSheetPattern(Canvas& c, double A, double B, int spacing, int sheetLength,
                          int hangerStep) {
    const Extended a = A, b = B, s = spacing, sl = sheetLength, hs = hangerStep;
    // No profile on the far wall: a plan that is a whole number of spacings loses its last.
    Extended n = a / s;
    // Near-whole quotients count as whole: a=240, s=60 gives 3 profiles at x 110, 170, 230, and
    // a=250 gives 4.
    n = Frac(n) < 1e-6L ? n - 1 : Int(n);
    int q = 1;
    long long rows = 0;  // sheet rows of the last sheet edge, for the last sheet column
    const long long hangers = LoopCount(b / hs);
    const long long profiles = LoopCount(n);
    for (long long i = 1; i <= profiles; ++i) {
        const int x = Px(s * i + 50);
        c.setPen(kDrawingBlack);
        DrawLine(c, x, 50, x, Px(b + 50));
        for (long long j = 1; j <= hangers; ++j)
            DrawHangerTick(c, x, Px(hs * j + 50));
        // A sheet edge falls every 120 cm: every second profile at 60 cm spacing, every third at
        // 40.
        const bool sheetEdge = spacing == 60 ? i % 2 == 0 : i % 3 == 0;
        if (!sheetEdge)
            continue;
        c.setPen(kJointGrey);
        DrawLine(c, x - 2, 50, x - 2, Px(50 + b));
        // Recomputed at each sheet edge; it stays 0 when no edge is drawn, and then the last
        // column below draws no joints.
        rows = LoopCount(b / sl);
        for (long long j = 1; j <= rows; ++j) {
            // Joints of neighbouring columns are staggered: from the top, then from the bottom.
            const int y = q == 1 ? Px(sl * j + 50) : Px(b + 50 - sl * j);
            const int yGrey = q == 1 ? Px((sl - 2) * j + 50) : Px(b + 50 - (sl + 1) * j);
            c.setPen(kDrawingBlack);
            DrawLine(c, x, y, x - 120, y);
            c.setPen(kJointGrey);
            DrawLine(c, x, yGrey, x - 120, yGrey);
        }
        // Toggling per sheet edge makes the next column's joints start from the opposite wall.
        q = q == 1 ? 2 : 1;
    }
    // The last sheet column, cut to the far wall.
    Extended k = a / 120;
    // Example a=360: k=3 becomes 2, the last edge is at 120*2+50 = 290, the far wall at 408. k is
    // even, so the column starts from the top, the opposite of the column before it.
    k = Frac(k) == 0 ? k - 1 : Int(k);
    const bool fromTop = Frac(k / 2) == 0;
    const int xFar = Px(48 + a), xEdge = Px(120 * k + 50);
    for (long long j = 1; j <= rows; ++j) {
        const int y = fromTop ? Px(sl * j + 50) : Px(b + 50 - sl * j);
        const int yGrey = fromTop ? Px((sl - 2) * j + 50) : Px(b + 50 - (sl + 1) * j);
        c.setPen(kDrawingBlack);
        DrawLine(c, xFar, y, xEdge, y);
        c.setPen(kJointGrey);
        DrawLine(c, xFar, yGrey, xEdge, yGrey);
    }
    c.setPen(kDrawingBlack);
}

void DrawElevationSheetPattern(Canvas& c, double X0, double Lp, double H, double Yt,
                               int sheetLength, int hangerStep, bool lastColumn) {
    const Extended x0 = X0, lp = Lp, h = H, yt = Yt, sl = sheetLength, hs = hangerStep;
    const int top = Px(yt);
    // Studs stand every 60 cm from X0, a sheet edge at every second one, and hanger ticks are
    // offset by the top of this elevation.
    const long long studs = LoopCount(lp / 60);
    const long long rows = LoopCount(h / sl);
    const long long hangers = LoopCount(h / hs);
    int q = 1;
    c.setPen(kDrawingBlack);
    for (long long i = 1; i <= studs; ++i) {
        const int x = Px(x0 + 50 + 60 * static_cast<Extended>(i));
        DrawLine(c, x, top + 50, x, Px(yt + h + 50));
        if (i % 2 == 0) {
            for (long long j = 1; j <= rows; ++j) {
                const int y = q == 1 ? Px(yt + 50 + sl * j) : Px(yt + h + 50 - sl * j);
                DrawLine(c, x, y, x - 120, y);
            }
            q = q == 1 ? 2 : 1;
        }
        for (long long j = 1; j <= hangers; ++j)
            DrawHangerTick(c, x, top + Px(hs * j + 50));
    }
    if (!lastColumn)
        return;
    Extended k = lp / 120;
    // Example lp=300: k=2.5 becomes 2, so the last column runs from x0 + 290 to x0 + 350.
    if (Frac(k) != 0)
        k = Int(k);
    const bool fromTop = Frac(k / 2) == 0;
    const int xFar = Px(x0 + 50 + lp), xEdge = Px(120 * k + x0 + 50);
    for (long long j = 1; j <= rows; ++j) {
        // Bottom-up joints round the wall line and the step separately before subtracting them.
        const int y = fromTop ? top + Px(sl * j + 50) : top + Px(50 + h) - Px(sl * j);
        DrawLine(c, xFar, y, xEdge, y);
    }
}

void DrawIrregularOutline(Canvas& c, const IrregularRoomShape& shape, double base) {
    constexpr Extended pi = 3.141592653589793238462643383279502884L;
    // Angles are in degrees and sides in metres, times 100 for centimetres. Side c lies on the
    // bottom line, d rises from the bottom-left at angleCD and b from the bottom-right at angleBC.
    // Example angleCD=90, sideD=3: topLeft is (50, b - 300 + 50).
    const Extended thetaD = pi * shape.angleCD / 180, thetaB = pi * shape.angleBC / 180;
    const Extended b = base, sideB = shape.sideB, sideC = shape.sideC, sideD = shape.sideD;
    const QPoint bottomLeft(50, Px(b) + 50);
    const QPoint bottomRight(Px(sideC * 100) + 50, Px(b) + 50);
    const QPoint topLeft(Px(cosl(thetaD) * sideD * 100) + 50,
                         Px(b - sinl(thetaD) * sideD * 100) + 50);
    const QPoint topRight(Px(sideC * 100 - cosl(thetaB) * sideB * 100) + 50,
                          Px(b - sinl(thetaB) * sideB * 100) + 50);
    c.setPen(kOutlineRed, 4);
    DrawLine(c, bottomLeft.x(), bottomLeft.y(), bottomRight.x(), bottomRight.y());  // side c
    DrawLine(c, bottomLeft.x(), bottomLeft.y(), topLeft.x(), topLeft.y());          // side d
    DrawLine(c, bottomRight.x(), bottomRight.y(), topRight.x(), topRight.y());      // side b
    DrawLine(c, topLeft.x(), topLeft.y(), topRight.x(), topRight.y());              // side a
    c.setPen(kOutlineRed, 1);
    c.setBrush(Qt::white);
    // Whitens everything reachable from (1,1) without crossing a red pixel, which removes the
    // pattern drawn outside the walls.
    c.floodFill(1, 1, kOutlineRed);
    c.setPen(kDrawingBlack, 1);
}

void DrawResizedPicture(Canvas& c, const QImage& picture, const QRect& area,
                        const std::vector<QRect>& marks) {
    // Only the part of the area on the canvas is whitened; fillRect takes exclusive limits, hence
    // right() + 1 and bottom() + 1.
    const QRect visible = area & c.image().rect();
    if (visible.isEmpty())
        return;
    c.setBrush(Qt::white);
    c.fillRect(visible.left(), visible.top(), visible.right() + 1, visible.bottom() + 1);
    if (!picture.isNull()) {
        // The picture is cut to the area's size, keeping its top-left part.
        const QRect part(0, 0, std::min(area.width(), picture.width()),
                         std::min(area.height(), picture.height()));
        c.drawImage(area.left(), area.top(), picture.copy(part));
    }
    c.setBrush(Qt::black);
    for (const QRect& mark : marks) {
        // Marks are given relative to the area's top-left and are clipped to the visible part.
        const QRect r = mark.translated(area.topLeft()) & visible;
        if (!r.isEmpty())
            c.fillRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    }
    c.setBrush(Qt::white);
}

QImage LoadDrawingPicture(const std::filesystem::path& programFolder, const char* name) {
    const std::filesystem::path path = programFolder / "picture" / name;
    QImage picture;
    // A missing or unreadable file gives a null image, which callers test with isNull.
    if (!picture.load(qtFilePath(path)))
        return {};
    return picture;
}

}  // namespace kvarvin
