// The "Итог" buttons: each gathers its inputs, runs its calculator and shows the result.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>

#include "calc/ceiling.h"
#include "calc/grid_ceiling.h"
#include "calc/report_text.h"
#include "calc/room.h"
#include "calc/wall.h"
#include "drawing/working_drawing.h"
#include "estimate/result_file.h"
#include "estimate/slot_file.h"
#include "gui/dialogs/irregular_room_dialog.h"
#include "gui/drawing_window.h"
#include "gui/main_window.h"
#include "gui/platform_services.h"
#include "gui/scheme_window.h"
#include "gui/window_places.h"

namespace kvarvin {
namespace {

// What the drawing window is told to draw.
constexpr int kRoomKind = 1;
// openDrawingWindow casts these numbers straight to DrawingKind and stores them in
// state_.lastCalculationKind, so each must equal the matching DrawingKind value.
constexpr int kCeilingKind = 2;
constexpr int kGridKind = 3;
constexpr int kWallKind = 4;

// The irregular room dialog opens a moment after its box is ticked.
constexpr int kIrregularDialogDelayMs = 300;

}  // namespace

// Every calculation starts with the click and a cleared last result; a calculation the core
// refuses (a setting of 0, sizes too large) is explained in an information box.
template <class Body>
void TForm1::runCalculation(Body&& body) {
    // The body is captured by reference, which holds because runHandler calls the lambda before it
    // returns. Any throw other than CalculationStopped, whether from the click, the clearing or
    // the body, passes on to runHandler and appears in the error box.
    runHandler(platform_, [this, &body] {
        // click() throws when the sound cannot be loaded; then nothing is cleared or calculated.
        platform_.click();
        // Cleared before the body runs, so a calculation that stops or fails leaves no last result
        // rather than the previous calculation's.
        ClearLastResult(state_.folder);
        try {
            // The time is read once and handed to the calculator, so the whole report carries one
            // time.
            body(reportTimeText(platform_.now()));
        } catch (const CalculationStopped& stopped) {
            platform_.showInformation(QString::fromUtf8(stopped.what()),
                                      pos() + window_places::kCalculationMessage);
        }
    });
}

// Parses the field's current text, so the value used is what the field holds at the click, not an
// earlier copy in state_.inputs.
double TForm1::readFieldAgain(QLineEdit* edit) {
    const QString text = edit->text();
    if (text.isEmpty())
        edit->clear();
    return ReadMeasurementField(text.toStdString());
}

// Only informs: the calculation goes on with the sizes as given. For example, a 3 and b 4 shows
// the note and still calculates.
void TForm1::warnIfLengthBelowWidth(double a, double b) {
    if (a < b) {
        platform_.showInformation(QString::fromUtf8(kLengthBelowWidthNote),
                                  pos() + window_places::kCalculationMessage);
    }
}

void TForm1::publishResult(const CalculationOutput& output) {
    // Both files are written before anything is shown. The box is then filled from the result file
    // read back, so it shows exactly what was saved.
    writeResultFile(state_.folder, output.reportLines);
    writeLastResult(state_.folder, output.resultSlots);
    QStringList lines;
    for (const auto& line : readResultFile(state_.folder))
        lines << QString::fromStdString(line);
    Memo2->setPlainText(lines.join(QLatin1Char('\n')));
    // The scheme is kept even when no scheme window exists. With a window it is always redrawn,
    // but placed beside the main window only when the setting asks.
    state_.scheme = output.scheme;
    if (windows_.scheme != nullptr) {
        windows_.scheme->showScheme(output.scheme);
        if (state_.settings.showSchemeWindow)
            windows_.scheme->showBeside(*this, window_places::kSchemeWindow);
    }
    // The result stands; the box says why a figure differs from what the sizes suggest.
    if (!output.notice.empty()) {
        platform_.showInformation(QString::fromStdString(output.notice),
                                  pos() + window_places::kCalculationMessage);
    }
}

void TForm1::openDrawingWindow(int kind) {
    // With drawings turned off this returns before state_.lastCalculationKind is set, so that
    // value keeps the last kind that reached this point.
    if (!state_.settings.showDrawingWindow)
        return;
    // The job copies the current inputs, settings, check states and all four stored results, so a
    // handler must store its result before calling this.
    DrawingJob job;
    job.kind = static_cast<DrawingKind>(kind);
    job.inputs = state_.inputs;
    job.settings = state_.settings;
    job.ceilingIrregular = CheckBox5->isChecked();
    job.gridIrregular = RadioButton6->isChecked();
    job.wallPartition = CheckBox6->isChecked();
    job.irregularShape = state_.irregularShape;
    job.irregularGeometry = state_.irregularGeometry;
    job.ceilingResult = state_.ceilingResult;
    job.wallResult = state_.wallResult;
    job.roomResult = state_.roomResult;
    job.gridResult = state_.gridResult;
    job.programFolder = state_.shippedFolder;

    // newDrawingWindow may be empty; then no window is made, yet the kind below is still recorded.
    TForm4* drawing = windows_.newDrawingWindow ? &windows_.newDrawingWindow() : nullptr;
    // Only the room and ceiling kinds resize from their length and width; wall and grid windows
    // keep the size they were made with.
    if (drawing != nullptr && (kind == kRoomKind || kind == kCeilingKind)) {
        // The room and ceiling size the new window first; showing it sizes it again.
        const bool room = kind == kRoomKind;
        drawing->resize(window_places::drawingWindowSize(
            room ? state_.inputs.roomLength : state_.inputs.ceilingLength,
            room ? state_.inputs.roomWidth : state_.inputs.ceilingWidth));
    }
    state_.lastCalculationKind = kind;
    if (drawing != nullptr)
        drawing->showDrawing(job, state_.contentRefreshFailed,
                             pos() + window_places::kDrawingWindow);
}

void TForm1::AdvGlowButton6Click() {
    runCalculation([this](const std::string& time) {
        // Both fields are read again and stored before the warning, so the note compares the fresh
        // values.
        state_.inputs.ceilingLength = readFieldAgain(Edit1);
        state_.inputs.ceilingWidth = readFieldAgain(Edit2);
        warnIfLengthBelowWidth(state_.inputs.ceilingLength, state_.inputs.ceilingWidth);
        // The saved irregular shape is passed only while CheckBox5 is ticked; otherwise the
        // calculator gets a null shape.
        const IrregularRoomShape* shape = CheckBox5->isChecked() ? &state_.irregularShape : nullptr;
        const CeilingOutcome outcome =
            CalculateCeiling(state_.inputs, state_.settings, shape, time);
        publishResult(outcome.output);
        state_.ceilingResult = outcome.result;
        // The stored geometry is replaced only when the calculator returns one; otherwise the
        // previous geometry stays for the drawing job.
        if (outcome.geometry)
            state_.irregularGeometry = *outcome.geometry;
        openDrawingWindow(kCeilingKind);
    });
}

void TForm1::AdvGlowButton5Click() {
    runCalculation([this](const std::string& time) {
        // Unlike the ceiling and grid handlers, this one reads no field again: it works from the
        // room sizes already in state_.inputs.
        warnIfLengthBelowWidth(state_.inputs.roomLength, state_.inputs.roomWidth);
        const RoomOutcome outcome = CalculateRoom(state_.inputs, state_.settings, time);
        publishResult(outcome.output);
        // The room's first wall overwrites the stored wall result, which stays so until the wall
        // button runs again.
        state_.wallResult = outcome.firstWall;
        state_.roomResult = outcome.result;
        openDrawingWindow(kRoomKind);
    });
}

void TForm1::AdvGlowButton8Click() {
    runCalculation([this](const std::string& time) {
        // CheckBox6 decides whether the wall is calculated as a partition; this handler gives no
        // length-below-width note.
        const WallOutcome outcome =
            CalculateWall(state_.inputs, state_.settings, CheckBox6->isChecked(), time);
        publishResult(outcome.output);
        state_.wallResult = outcome.result;
        openDrawingWindow(kWallKind);
    });
}

void TForm1::AdvGlowButton1Click() {
    runCalculation([this](const std::string& time) {
        // The note compares the sizes as typed; the calculation reads the fields again.
        const bool below = state_.inputs.gridLength < state_.inputs.gridWidth;
        state_.inputs.gridLength = readFieldAgain(Edit12);
        state_.inputs.gridWidth = readFieldAgain(Edit13);
        const IrregularRoomShape* shape =
            RadioButton6->isChecked() ? &state_.irregularShape : nullptr;
        GridCeilingOutcome outcome =
            CalculateGridCeiling(state_.inputs, state_.settings, shape, time);
        // The note goes into the scheme's StaticText1 instead of an information box; an empty text
        // there clears any earlier note.
        outcome.output.scheme.StaticText1 = below ? kLengthBelowWidthNote : "";
        publishResult(outcome.output);
        state_.gridResult = outcome.result;
        if (outcome.geometry)
            state_.irregularGeometry = *outcome.geometry;
        openDrawingWindow(kGridKind);
    });
}

void TForm1::openIrregularRoomDialog() {
    // Without a dialog the tick does nothing, not even the click.
    if (windows_.irregularRoom == nullptr)
        return;
    runHandler(platform_, [this] {
        platform_.click();
        // The timer belongs to this window, so it never fires once the window is gone. The dialog
        // is checked again because it may be removed during the delay.
        QTimer::singleShot(kIrregularDialogDelayMs, this, [this] {
            if (windows_.irregularRoom != nullptr)
                windows_.irregularRoom->showNarrowBeside(*this);
        });
    });
}

}  // namespace kvarvin
