#include "gui/dialogs/calculation_settings_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "core/program_settings.h"
#include "gui/dialogs/dialog_parts.h"
#include "gui/platform_services.h"
#include "gui/tab_themes.h"
#include "gui/widgets.h"

namespace kvarvin {

TForm6::TForm6(ProgramSettings& settings, SideTabSet& mainTabs,
               const std::filesystem::path& programFolder, PlatformServices& platform)
    : SecondaryWindow(QStringLiteral("Form6"), QStringLiteral("Настройки расчетов"),
                      QSize(kWidth, kHeight), platform),
      settings_(settings),
      mainTabs_(mainTabs),
      programFolder_(programFolder) {
    dialog_parts::setDialogFont(this);
}

QCheckBox* TForm6::themeBox(int theme) const {
    QCheckBox* const boxes[] = {CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6};
    return theme >= 1 && theme <= kThemeCount ? boxes[theme - 1] : nullptr;
}

// The controls are made when the dialog is first used, by then holding the settings read at
// start; they show them before any handler is connected, so nothing is stored back.
void TForm6::createContent() {
    createUi();
    FormCreate();
    showSettings();
    connectControls();
}

void TForm6::FormCreate() {
    if (QCheckBox* box = themeBox(settings_.theme))
        box->setChecked(true);
}

// A box whose setting is not 1 keeps its designed state, and a profile length mode other than
// 1 to 3 leaves the designed choice.
void TForm6::showSettings() {
    const ProgramSettings& s = settings_;
    Edit1->setText(QString::number(s.sheetLengthCm));
    if (s.profileLengthMode == 1)
        RadioButton1->setChecked(true);
    if (s.profileLengthMode == 2)
        RadioButton2->setChecked(true);
    if (s.profileLengthMode == 3)
        RadioButton3->setChecked(true);
    if (s.hideAdBlocks == 1)
        CheckBox7->setChecked(true);
    if (s.hideDrawingButtons == 1)
        CheckBox8->setChecked(true);
    Edit3->setText(QString::number(s.ceilingHangerStepCm));
    Edit4->setText(QString::number(s.wallHangerStepCm));
    if (s.roundSheetsInEstimate == 1)
        CheckBox1->setChecked(true);
    if (s.showOffcuts == 1)
        CheckBox9->setChecked(true);
}

void TForm6::connectControls() {
    const struct {
        QLineEdit* edit;
        std::int32_t ProgramSettings::*setting;
    } wholeNumbers[] = {
        {Edit1, &ProgramSettings::sheetLengthCm},
        {Edit3, &ProgramSettings::ceilingHangerStepCm},
        {Edit4, &ProgramSettings::wallHangerStepCm},
    };
    for (const auto& f : wholeNumbers) {
        connect(f.edit, &QLineEdit::textChanged, this,
                [this, f] { wholeNumberChanged(f.edit, f.setting); });
    }

    const struct {
        QCheckBox* box;
        std::int32_t ProgramSettings::*setting;
    } flags[] = {
        {CheckBox1, &ProgramSettings::roundSheetsInEstimate},
        {CheckBox7, &ProgramSettings::hideAdBlocks},
        {CheckBox8, &ProgramSettings::hideDrawingButtons},
        {CheckBox9, &ProgramSettings::showOffcuts},
    };
    for (const auto& f : flags) {
        connect(f.box, &QCheckBox::toggled, this,
                [this, f](bool on) { settings_.*f.setting = on ? 1 : 0; });
    }

    QRadioButton* const modes[] = {RadioButton1, RadioButton2, RadioButton3};
    for (int mode = 1; mode <= 3; ++mode) {
        connect(modes[mode - 1], &QRadioButton::toggled, this, [this, mode](bool on) {
            if (on)
                settings_.profileLengthMode = mode;
        });
    }

    for (int theme = 1; theme <= kThemeCount; ++theme)
        themeBox(theme)->installEventFilter(this);

    connect(Button1, &QPushButton::clicked, this, &TForm6::Button1Click);
}

void TForm6::wholeNumberChanged(QLineEdit* edit, std::int32_t ProgramSettings::*setting) {
    runHandler(platform(), [this, edit, setting] {
        dialog_parts::storeWholeNumber(edit->text(), settings_.*setting);
    });
}

bool TForm6::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        for (int theme = 1; theme <= kThemeCount; ++theme) {
            if (watched == themeBox(theme)) {
                // A theme whose icon cannot be read leaves the box as it was, so that no box
                // shows a theme the tabs do not have.
                return !themeBoxMouseDown(theme);
            }
        }
    }
    return SecondaryWindow::eventFilter(watched, event);
}

// The other boxes are cleared first; the pressed box then toggles as any check box does, so
// pressing the ticked box unticks it and keeps its theme.
bool TForm6::themeBoxMouseDown(int theme) {
    return runHandler(platform(), [this, theme] {
        for (int other = 1; other <= kThemeCount; ++other) {
            if (other != theme)
                themeBox(other)->setChecked(false);
        }
        showThemeIcon(mainTabs_, programFolder_, theme);
        settings_.theme = theme;
    });
}

void TForm6::Button1Click() {
    runHandler(platform(), [this] {
        platform().click();
        hide();
    });
}

}  // namespace kvarvin
