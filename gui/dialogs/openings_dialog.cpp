#include "gui/dialogs/openings_dialog.h"

#include <QLineEdit>

#include "calc/measurement_inputs.h"
#include "core/number_text.h"
#include "core/opening_limits.h"
#include "core/program_settings.h"
#include "gui/dialogs/dialog_parts.h"
#include "gui/platform_services.h"
#include "gui/widgets.h"
#include "gui/window_places.h"

namespace kvarvin {
namespace {

QString limitMessage(const OpeningLimit& limit) {
    return QString::fromUtf8(openingLimitMessage(limit));
}

}  // namespace

TForm8::TForm8(ProgramSettings& settings, PlatformServices& platform)
    : SecondaryWindow(QStringLiteral("Form8"), QStringLiteral("Размеры окон и дверей"),
                      QSize(kWidth, kHeight), platform),
      settings_(settings) {
    dialog_parts::setDialogFont(this);
    FormCreate();
}

// Runs at start, after the main window has read the settings: a size from the file beyond its
// limit is told to the user now and taken at the limit, which is what the file gets at exit.
void TForm8::FormCreate() {
    for (const OpeningLimit& limit : kOpeningLimits) {
        double& size = settings_.openings.*limit.field;
        if (size > limit.limit) {
            platform().showInformation(limitMessage(limit),
                                       window_places::kFieldLimitMessageOnScreen);
            size = limit.limit;
        }
    }
}

// The controls are made when the dialog is first used and show the sizes before any handler
// is connected, so nothing is stored back.
void TForm8::createContent() {
    createUi();
    showSettings();
    connectControls();
}

void TForm8::showSettings() {
    const OpeningSizes& o = settings_.openings;
    const struct {
        QLineEdit* edit;
        double size;
    } fields[] = {
        {Edit1, o.windowWidth},  {Edit2, o.windowHeight}, {Edit3, o.windowSill},
        {Edit4, o.windowOffset}, {Edit5, o.doorWidth},    {Edit6, o.doorHeight},
        {Edit7, o.doorBottom},   {Edit8, o.doorOffset},
    };
    for (const auto& f : fields)
        f.edit->setText(QString::fromStdString(formatShortest(f.size, ',')));
}

void TForm8::connectControls() {
    const struct {
        QLineEdit* edit;
        double OpeningSizes::*size;
    } fields[] = {
        {Edit1, &OpeningSizes::windowWidth}, {Edit2, &OpeningSizes::windowHeight},
        {Edit3, &OpeningSizes::windowSill},  {Edit4, &OpeningSizes::windowOffset},
        {Edit5, &OpeningSizes::doorWidth},   {Edit6, &OpeningSizes::doorHeight},
        {Edit7, &OpeningSizes::doorBottom},  {Edit8, &OpeningSizes::doorOffset},
    };
    for (const auto& f : fields) {
        connect(f.edit, &QLineEdit::textChanged, this, [this, f] { fieldChanged(f.edit, f.size); });
    }
    connect(Button1, &QPushButton::clicked, this, &TForm8::Button1Click);
}

void TForm8::fieldChanged(QLineEdit* edit, double OpeningSizes::*size) {
    runHandler(platform(), [this, edit, size] {
        double& value = settings_.openings.*size;
        value = ReadMeasurementField(edit->text().toStdString());
        const OpeningLimit* limit = findOpeningLimit(size);
        if (limit != nullptr && value > limit->limit) {
            platform().showInformation(limitMessage(*limit),
                                       window_places::kFieldLimitMessageOnScreen);
            value = limit->limit;
            // The limit's own text stores the limit once more.
            edit->setText(QString::fromUtf8(limit->limitText));
        }
    });
}

void TForm8::Button1Click() {
    runHandler(platform(), [this] {
        platform().click();
        hide();
    });
}

}  // namespace kvarvin
