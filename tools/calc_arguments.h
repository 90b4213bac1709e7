#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/irregular_shape.h"
#include "calc/measurement_inputs.h"
#include "core/program_settings.h"

namespace kvarvin {

struct DrawingJob;

enum class CalculatorKind { Ceiling, Room, Wall, Grid };

// One run of kvarvin-calc as its command line asks for it.
struct CalcRequest {
    bool help = false;
    CalculatorKind kind = CalculatorKind::Ceiling;
    MeasurementInputs inputs = startupMeasurementInputs();
    IrregularRoomShape shape = startupIrregularRoomShape();
    bool irregular = false;
    bool partition = false;
    bool showSlots = false;
    std::optional<std::filesystem::path> settingsFile;
    // --drawing: where the working drawing goes, as PNG or JPEG by its extension.
    std::optional<std::filesystem::path> drawingFile;
    // Settings typed on the command line, laid over those of the file in the order typed.
    std::vector<std::function<void(ProgramSettings&)>> settingOverrides;
    // A typed value the window's field would have taken only up to its limit, said as the
    // notes of calcSettings are.
    std::vector<std::string> notes;
};

// Reads the arguments after the program name. Throws Error with a message for the user when
// they ask for something the calculators do not have or a value does not convert.
CalcRequest parseCalcArguments(const std::vector<std::string>& args);

// The settings of the run: the file named by --settings or the designed defaults, then the
// values typed on the command line; a window or door size above its limit is taken at the
// limit, with a note for the user in `notes`. Throws Error when the file cannot be read.
ProgramSettings calcSettings(const CalcRequest& request, std::vector<std::string>& notes);

// The settings of `settingsFile`, or else of the settings file the program itself uses, or
// else the designed defaults when there is none.
ProgramSettings commandSettings(const std::optional<std::filesystem::path>& settingsFile);

// The report lines of the run, as the result page shows them. Throws CalculationStopped as
// the calculators do.
std::vector<std::string> calcReport(CalcRequest request, const ProgramSettings& settings,
                                    const std::string& timeText);

// Everything the run prints: the report lines and, when asked for, the result slots. With
// `drawing` the state the drawing window would read after this calculation goes there too;
// with `notes` what the window says beside the result in a box (openings larger than the
// wall). Throws CalculationStopped as the calculators do.
std::string calcOutput(CalcRequest request, const ProgramSettings& settings,
                       const std::string& timeText, DrawingJob* drawing = nullptr,
                       std::vector<std::string>* notes = nullptr);

// The second picture's name for the room's short wall: "plan.png" gives "plan-2.png".
std::filesystem::path secondDrawingFile(const std::filesystem::path& file);

// The text of kvarvin-calc --help.
std::string calcHelpText();

}  // namespace kvarvin
