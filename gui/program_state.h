#pragma once

#include <filesystem>

#include "calc/irregular_shape.h"
#include "calc/measurement_inputs.h"
#include "calc/results.h"
#include "core/program_settings.h"

namespace kvarvin {

// What the program version reads on the start page and what the drawing window compares with
// the published version date.
inline constexpr const char* kProgramVersionText = "V.7.17";
inline constexpr const char* kProgramVersionDate = "17.03.2023";

// All state shared by the windows for one run; owned by the main window.
struct ProgramState {
    // The user's files: settings, working files, the estimate, prices, the content folder.
    std::filesystem::path folder;
    // What the program ships and only reads: pictures, help pages, the report layout.
    std::filesystem::path shippedFolder;
    ProgramSettings settings;
    MeasurementInputs inputs;
    IrregularRoomShape irregularShape = startupIrregularRoomShape();
    IrregularGeometry irregularGeometry;
    // Which calculation the drawing window draws: 1 room, 2 ceiling, 3 grid ceiling, 4 wall.
    int lastCalculationKind = 0;
    bool contentRefreshFailed = false;
    // The figures of the last calculation of each kind, and what the scheme window shows.
    CeilingResult ceilingResult;
    WallResult wallResult;
    RoomResult roomResult;
    GridResult gridResult;
    SchemeValues scheme;
};

}  // namespace kvarvin
