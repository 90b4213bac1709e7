/*
 * TForm7 edits the grid ceiling's hanger spacing and main profile length through two whole-number
 * fields. createContent builds the controls, fills them from the shared ProgramSettings and
 * connects them only after that, so filling them writes nothing back. From then on, every text
 * change stores the field at once through storeWholeNumber. The Ok button plays the click and
 * hides the window.
 */
#include "gui/dialogs/grid_settings_dialog.h"

#include <QLabel>
#include <QLineEdit>

#include "core/program_settings.h"
#include "gui/dialogs/dialog_parts.h"
#include "gui/platform_services.h"
#include "gui/widgets.h"

namespace kvarvin {

using namespace dialog_parts;

// settings_ is a reference to the caller's settings, which must outlive this dialog.
TForm7::TForm7(ProgramSettings& settings, PlatformServices& platform)
    : SecondaryWindow(QStringLiteral("Form7"), QStringLiteral("Настройки потолка Армстронг"),
                      QSize(kWidth, kHeight), platform),
      settings_(settings) {
    setDialogFont(this);
}

// The controls are made when the dialog is first used and show the settings before any
// handler is connected, so nothing is stored back.
void TForm7::createContent() {
    createUi();
    showSettings();
    connectControls();
}

// The designed texts 120 and 370 are seen only until showSettings replaces them with the stored
// values straight afterwards.
void TForm7::createUi() {
    Image1 = topStrip(this, "Image1", 33);
    Image2 = bottomStrip(this, "Image2", 32);
    Button1 = okButton(this, QStringLiteral("Ok"), {248, 32, 49, 25});
    Label1 = heading(this, "Label1", QStringLiteral("Расстояние между подвесами S3:"), {14, 96});
    Edit1 = field(this, "Edit1", QStringLiteral("120"), {14, 120, 60, 21});
    Label2 = label(this, "Label2", QStringLiteral("См"), {80, 124});
    Label3 = heading(this, "Label3", QStringLiteral("Длина несущего профиля:"), {14, 176});
    Edit2 = field(this, "Edit2", QStringLiteral("370"), {14, 200, 60, 21});
    Label4 = label(this, "Label4", QStringLiteral("См"), {80, 204});
}

void TForm7::showSettings() {
    Edit1->setText(QString::number(settings_.gridHangerStepCm));
    Edit2->setText(QString::number(settings_.gridMainProfileLengthCm));
}

// Each lambda passes a pointer to member, so the single wholeNumberChanged serves both fields.
void TForm7::connectControls() {
    connect(Edit1, &QLineEdit::textChanged, this,
            [this] { wholeNumberChanged(Edit1, &ProgramSettings::gridHangerStepCm); });
    connect(Edit2, &QLineEdit::textChanged, this,
            [this] { wholeNumberChanged(Edit2, &ProgramSettings::gridMainProfileLengthCm); });
    connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
}

// runHandler wraps the store, so a text that is not a whole number throws inside it and the
// setting keeps its last valid value.
void TForm7::wholeNumberChanged(QLineEdit* edit, std::int32_t ProgramSettings::*setting) {
    runHandler(platform(),
               [this, edit, setting] { storeWholeNumber(edit->text(), settings_.*setting); });
}

// hide() keeps the window and its controls, with the values they hold, rather than destroying
// them.
void TForm7::Button1Click() {
    runHandler(platform(), [this] {
        platform().click();
        hide();
    });
}

}  // namespace kvarvin
