#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/irregular_shape.h"
#include "calc/report_text.h"
#include "core/error.h"

namespace kvarvin {

// A calculation that cannot give a sound result (a setting of 0, a size too large) stops
// before anything is written; the message tells the user what to change.
class CalculationStopped : public Error {
  public:
    using Error::Error;
};

// Last-result slot values, index = slot number 1..25 (index 0 unused).
using ResultSlots = std::array<double, 26>;

// Figures of the last ceiling calculation, for the drawing window.
struct CeilingResult {
    double cd3Count = 0.0;
    double cd4Count = 0.0;
    double udCount = 0.0;
    double screw25Count = 0.0;
    double hangerCount = 0.0;
    double sheetCount = 0.0;
    double area = 0.0;
};

// Figures of the last wall calculation, or of the room's first (long) wall.
struct WallResult {
    double cd3Count = 0.0;
    double cd4Count = 0.0;
    double ud3Count = 0.0;
    double ud4Count = 0.0;
    double sheetCount = 0.0;
    double hangerCount = 0.0;
    double screwCount = 0.0;
    double reportedSheetCount = 0.0;
    double cw3Count = 0.0;
    double cw4Count = 0.0;
    double uw3Count = 0.0;
    double uw4Count = 0.0;
};

// The room's ceiling and second (short) wall.
struct RoomResult {
    double ceilingSheetCount = 0.0;
    double ceilingCd3Count = 0.0;
    double ceilingCd4Count = 0.0;
    double ceilingUdCount = 0.0;
    double ceilingHangerCount = 0.0;
    double ceilingScrewCount = 0.0;
    double shortWallCd3Count = 0.0;
    double shortWallCd4Count = 0.0;
    double shortWallUd3Count = 0.0;
    double shortWallUd4Count = 0.0;
    double shortWallSheetCount = 0.0;
    double shortWallHangerCount = 0.0;
    double shortWallScrewCount = 0.0;
};

// The grid ceiling's counts, for the drawing window.
struct GridResult {
    double GridPerimeterOrAngles = 0.0;
    double GridTileCount = 0.0;
    double GridMainProfileCount = 0.0;
    double GridCross1200Count = 0.0;
    double GridCross600Count = 0.0;
    double GridHangerCount = 0.0;
};

enum class SchemeKind { Ceiling, Room, Wall, Grid };

// What the room scheme window shows after a calculation: which picture to draw and the texts
// of its value labels.
struct SchemeValues {
    SchemeKind kind = SchemeKind::Ceiling;
    bool windowMark = false;  // the window box on the first wall
    bool doorMark = false;    // the door box on the second wall
    bool wallLines = true;    // the room draws no wall lines when its height is 0
    std::string Label2, Label4, Label7, Label8, Label9;
    std::string Label18, Label19, Label20, Label21, Label22, Label23, Label24, Label25;
    bool label25Visible = false;
    // The validation note; nothing means the note keeps its text (the wall leaves it).
    std::optional<std::string> StaticText1;
};

// Everything one run produces besides its own result record.
struct CalculationOutput {
    ReportLines reportLines;    // UTF-8, footer included
    ResultSlots resultSlots{};  // "slots" is taken by Qt
    SchemeValues scheme;
    // Told to the user beside the result, which stands: empty when all is as typed.
    std::string notice;
};

// Openings larger than the wall would make the sheet and screw counts negative and take sheets
// away from other jobs in the estimate; the wall area left for sheets is taken as 0 instead.
inline constexpr const char* kOpeningsLargerThanWall =
    "Окно и дверь больше стены: листы гипсокартона на стену не нужны,\n"
    "их количество принято равным нулю. Проверьте размеры стены, окна и двери.";

// The note shown when the plan's length is below its width.
inline constexpr const char* kLengthBelowWidthNote = "Длина помещения должна быть больше ширины!";

}  // namespace kvarvin
