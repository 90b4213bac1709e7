// The elevation of one wall: studs every 60 cm with their hangers, upright sheets with
// staggered joints, the window and the door with their marks, dimensions and quantities.
#include "drawing/drawing_primitives.h"
#include "drawing/kind_drawings.h"

namespace kvarvin {
namespace {

struct OpeningPictures {
    QImage framing, opening;
};

// An opening: its framing from the top edge down to the floor with the side studs (2 px lines
// at x = 1 and width - 1), and the opening itself with its head and sill (3 px lines at y = 1
// and height - 2).
void drawOpeningPictures(Canvas& c, const OpeningPictures& pictures, int x, int width, Extended H,
                         int openingTop, int openingHeight) {
    const int framingHeight = Px(H - 2);
    DrawResizedPicture(c, pictures.framing, QRect(x, 101, width, framingHeight),
                       {QRect(0, 0, 2, framingHeight), QRect(width - 2, 0, 2, framingHeight)});
    DrawResizedPicture(c, pictures.opening, QRect(x, openingTop, width, openingHeight),
                       {QRect(0, 0, width, 3), QRect(0, openingHeight - 3, width, 3)});
}

void drawTick(Canvas& c, int x, int floor) {
    DrawLine(c, x, floor, x, floor + 30);
}

}  // namespace

void drawWallElevation(Canvas& c, const DrawingJob& job, const DrawingLayout&) {
    const MeasurementInputs& in = job.inputs;
    const ProgramSettings& settings = job.settings;
    const OpeningSizes& o = settings.openings;
    const double L = static_cast<double>(in.wallLength * 100.0L);
    const double H = static_cast<double>(in.wallHeight * 100.0L);
    const Extended l = L, h = H;
    const int SL = settings.sheetLengthCm, HS = settings.wallHangerStepCm;
    const int F = Px(100 + h);  // the floor line
    const QString m = QStringLiteral(" м");
    OpeningPictures pictures;
    if (o.windowWidth != 0 || o.doorWidth != 0) {
        pictures.framing = LoadDrawingPicture(job.programFolder, "okno-kark.bmp");
        pictures.opening = LoadDrawingPicture(job.programFolder, "okno.bmp");
    }

    DrawLabel(c, 10, 10, QStringLiteral("Кварвин"));
    if (L != 0 && H != 0)
        DrawOutline(c, 50, 100, Px(l + 50), Px(h + 100));

    if (o.windowWidth == 0) {
        DrawElevationSheetPattern(c, 0, L, H, 50, SL, HS);
    } else {
        const Extended ww = o.windowWidth, wh = o.windowHeight, ws = o.windowSill,
                       wo = o.windowOffset;
        // Studs run across the window up to its right edge, then start again right of it.
        const int R0 = Px(ww * 100 + wo * 100);
        DrawElevationSheetPattern(c, 0, R0, H, 50, SL, HS, false);
        drawOpeningPictures(c, pictures, Px(wo * 100 + 50), Px(ww * 100), h,
                            Px(100 + h) - Px(ws * 100 + wh * 100), Px(wh * 100));
        DrawElevationSheetPattern(c, R0, static_cast<double>(l - R0), H, 50, SL, HS);

        c.setPen(kDrawingBlack);
        DrawLabel(c, Px(wo * 100 / 2 + 41), F + 7, NumberText(o.windowOffset));
        DrawLabel(c, Px(wo * 100 + ww * 100 / 2 + 50), F + 7, NumberText(o.windowWidth) + m);
        drawTick(c, Px(wo * 100 + ww * 100 + 49), F);
        drawTick(c, 50, F);
        drawTick(c, Px(wo * 100 + 50), F);
        DrawLine(c, 50, F + 22, R0 + 50, F + 22);
        const int yT = Px(101 + h - wh * 100 - ws * 100);
        DrawLine(c, Px(wo * 100 + 49), yT, Px(wo * 100 + 25), yT);
        DrawLabel(c, Px(wo * 100 + 25), Px(140 + h - ws * 100 - wh * 100 / 2),
                  QStringLiteral("длина  ") + NumberText(o.windowHeight) + m, 90);
        DrawLine(c, Px(wo * 100 + 34), yT, Px(wo * 100 + 34), Px(131 + h - wh * 100 - ws * 100));
    }

    if (o.doorWidth != 0) {
        // The door is placed from the wall's right end; the studs run on behind it.
        const Extended dw = o.doorWidth, dh = o.doorHeight, db = o.doorBottom, dO = o.doorOffset;
        drawOpeningPictures(c, pictures, Px(50 + l - dO * 100 - dw * 100), Px(dw * 100), h,
                            Px(100 + h) - Px(db * 100 + dh * 100), Px(dh * 100));
        c.setPen(kDrawingBlack);
        DrawLabel(c, Px(l - dO * 100 / 2 + 41), F + 7, NumberText(o.doorOffset));
        DrawLabel(c, Px(l - dO * 100 - dw * 100 / 2 + 43), F + 7, NumberText(o.doorWidth) + m);
        const int xLeft = Px(l + 51 - dO * 100 - dw * 100);
        drawTick(c, Px(l + 49), F);
        drawTick(c, Px(l + 48 - dO * 100), F);
        drawTick(c, xLeft, F);
        DrawLine(c, xLeft, F + 22, Px(l + 51), F + 22);
        const int yD = Px(102 + h - dh * 100 - db * 100);
        DrawLine(c, xLeft, yD, Px(l + 21 - dO * 100 - dw * 100), yD);
        DrawLabel(c, Px(l - dO * 100 - dw * 100 + 20), Px(130 + h - dh * 100 / 2),
                  QStringLiteral("Длина  ") + NumberText(o.doorHeight) + m, 90);
        const int xMark = Px(l + 30 - dO * 100 - dw * 100);
        DrawLine(c, xMark, yD, xMark, Px(160 + h - dh * 100 - db * 100));
    }

    if (L == 0 || H == 0)
        return;
    DrawTopDimension(c, L, 50, QStringLiteral("длинная стена "), L / 100);
    DrawSideDimension(c, L, 50, H, H / 100);

    const WallResult& r = job.wallResult;
    const bool partition = job.wallPartition;
    const QString pieces = QStringLiteral(" шт");
    std::vector<ColumnRow> rows{
        {80, QStringLiteral("гипсокартон ")},
        {95, QStringLiteral("стеновой:")},
        {110, NumberText(RoundToHundredths(partition ? r.reportedSheetCount : r.sheetCount)) +
                  QStringLiteral(" листов")},
        {130, QStringLiteral("профиль")},
        {145, partition ? QStringLiteral("cw 4м:") : QStringLiteral("cd60 4м:")},
        {160, NumberText(partition ? r.cw4Count : r.cd4Count) + pieces},
        {180, QStringLiteral("профиль")},
        {195, partition ? QStringLiteral("cw 3м:") : QStringLiteral("cd60 3м:")},
        {210, NumberText(partition ? r.cw3Count : r.cd3Count) + pieces},
    };
    // Edge profiles: the label of each length in use, the later drawn over the earlier; the
    // count row repeats the row above when neither is used.
    QString edgeCount = rows.back().text;
    if (r.ud3Count != 0) {
        rows.push_back({230, QStringLiteral("профиль")});
        rows.push_back({245, partition ? QStringLiteral("uw 3м:") : QStringLiteral("ud27 3м:")});
        edgeCount = NumberText(RoundToHundredths(partition ? r.uw3Count : r.ud3Count)) + pieces;
    }
    if (r.ud4Count != 0) {
        rows.push_back({230, QStringLiteral("профиль")});
        rows.push_back({245, partition ? QStringLiteral("uw 4м:") : QStringLiteral("ud27 4м:")});
        edgeCount = NumberText(partition ? r.uw4Count : r.ud4Count) + pieces;
    }
    rows.push_back({260, edgeCount});
    rows.push_back({280, QStringLiteral("подвес")});
    rows.push_back({295, QStringLiteral("es:")});
    rows.push_back({310, partition ? QStringLiteral("0 шт") : NumberText(r.hangerCount) + pieces});
    rows.push_back({330, QStringLiteral("саморез")});
    rows.push_back({345, QStringLiteral("25 мм:")});
    rows.push_back({360, NumberText(r.screwCount) + pieces});
    DrawMaterialColumn(c, L, rows);

    DrawJumperNote(c, h + 150, QStringLiteral("стены"));
}

}  // namespace kvarvin
