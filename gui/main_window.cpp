#include "gui/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include "calc/measurement_inputs.h"
#include "core/error.h"
#include "core/file_io.h"
#include "core/settings_file.h"
#include "drawing/file_names.h"
#include "estimate/slot_file.h"
#include "gui/main_window_texts.h"
#include "gui/platform_services.h"
#include "gui/scheme_window.h"
#include "gui/secondary_window.h"
#include "gui/tab_themes.h"
#include "gui/widgets.h"
#include "gui/window_places.h"
#include "online/addresses.h"

namespace kvarvin {
namespace {

namespace texts = main_window_texts;

// How long after the first paint the first calculation is got ready.
constexpr int kPrepareDelayMs = 250;
// And the pages not shown at start are built.
constexpr int kBuildPagesDelayMs = 1;

}  // namespace

TForm1::TForm1(const ProgramFolders& folders, PlatformServices& platform, PageBuilding building)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), platform_(platform) {
    state_.folder = folders.data;
    state_.shippedFolder = folders.shipped;
    folderProblem_ = folders.problem;
    setObjectName(QStringLiteral("Form1"));
    startPictures_ = std::make_unique<PicturesAhead>(startPicturePaths());
    createUi();
    connectControls();
    FormCreate();
    if (building == PageBuilding::atOnce)
        buildHiddenPages();
}

TForm1::~TForm1() {
    FormDestroy();
}

QString TForm1::programFile(const QString& name) const {
    return qtFilePath(state_.shippedFolder / name.toStdString());
}

// The steps that fill the pages not shown at start are done when they are built
// (buildHiddenPages); the values those steps store are set here.
void TForm1::FormCreate() {
    Label2->setText(QString::fromLatin1(kProgramVersionText));
    Label2->adjustSize();
    setFixedSize(818, 360);

    // Only one program runs here, so every temporary file of a save is a leftover of a run
    // that was killed while saving.
    removeStaleTemporaryFiles(state_.folder);
    state_.settings = loadSettings(state_.folder);
    if (const auto problem = settingsFileProblem(state_.folder)) {
        platform_.showInformation(QString::fromStdString(*problem),
                                  pos() + window_places::kCalculationMessage);
    }
    applySettingsToControls();
    loadPictures();
    applyTheme();
    AdvGlowButton14->setText(QStringLiteral("Настройки программы"));
    AdvGlowButton17->setText(QStringLiteral("Связаться с автором"));
    setStartingMeasurements();
    Memo1->setPlainText(texts::kEstimateStartText);
    // Without the working files no estimate can be kept; the user is told, the window opens.
    runHandler(platform_, [this] { CreateSlotFiles(state_.folder); });
    refreshContent();
    if (!folderProblem_.empty())
        platform_.showError(QString::fromStdString(folderProblem_));
}

void TForm1::buildHiddenPages() {
    if (hiddenPagesBuilt_)
        return;
    hiddenPagesBuilt_ = true;
    createHiddenPages();
    connectHiddenPages();
    // What the creation sequence does to these pages, in its order; the values it stores
    // are the ones the state holds already.
    Image24->hide();
    Memo4->setPlainText(texts::kContactLines.join(QLatin1Char('\n')));
    applySettingsToGuidePage();
    Edit5->setText(QString::fromStdString(state_.settings.currencyName1));
    Edit6->setText(QString::fromStdString(state_.settings.currencyName2));
    setStartingMeasurements();
    Memo5->setPlainText(texts::kSettingsHelpLines.join(QLatin1Char('\n')));
}

void TForm1::refreshContent() {
    // A failed refresh is never shown: the drawing window goes on with the stored content.
    try {
        state_.contentRefreshFailed = !platform_.refreshContent(state_.folder);
    } catch (const std::exception&) {
        state_.contentRefreshFailed = true;
    }
}

void TForm1::loadHiddenPages() {
    if (hiddenPagesLoaded_)
        return;
    hiddenPagesLoaded_ = true;
    const QString guide = programFile(QStringLiteral("hlp.htm"));
    if (QFileInfo::exists(guide)) {
        WebBrowser1->setSource(QUrl::fromLocalFile(guide));
    } else {
        WebBrowser1->setHtml(texts::kGuideMissingPage.arg(guide.toHtmlEscaped()));
    }
    loadHiddenPagePictures();
}

void TForm1::prepareFirstCalculation() {
    platform_.prepareClick();
    for (GlowButton* button : findChildren<GlowButton*>())
        button->paintLooksAhead();
    if (windows_.scheme != nullptr) {
        windows_.scheme->prepare();
        windows_.scheme->placeHiddenBeside(*this, window_places::kSchemeWindow);
    }
}

void TForm1::applySettingsToControls() {
    const ProgramSettings& s = state_.settings;
    setWindowTitle(QString::fromStdString(s.mainCaption));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colorFromBgr(s.mainColor));
    setPalette(pal);
    if (s.subtractButtonColor)
        AdvGlowButton_2->setSingleColor(colorFromBgr(*s.subtractButtonColor));
    if (s.addButtonColor)
        AdvGlowButton_1->setSingleColor(colorFromBgr(*s.addButtonColor));
    if (s.tabBackgroundColor)
        AdvOfficeTabSet->setBackgroundColor(colorFromBgr(*s.tabBackgroundColor));
}

// The guide page's controls are where three of the settings live.
void TForm1::applySettingsToGuidePage() {
    const ProgramSettings& s = state_.settings;
    (s.useFirstCurrency ? RadioButton3 : RadioButton4)->setChecked(true);
    CheckBox3->setChecked(s.showSchemeWindow);
    CheckBox4->setChecked(s.showDrawingWindow);
}

void TForm1::applyTheme() {
    const int theme = state_.settings.theme;
    if (theme >= 1 && theme <= kThemeCount) {
        try {
            showThemeIcon(*AdvOfficeTabSet, state_.shippedFolder, theme);
            return;
        } catch (const Error&) {
            // Without its icon the tabs keep their designed pictures; the theme stays chosen.
        }
    }
    copyFirstTabPicture(*AdvOfficeTabSet);
}

void TForm1::setStartingMeasurements() {
    // Field texts run their change handlers, which store the same values again. Before the
    // input pages are built only the values are set; building them runs this again.
    const auto setText = [](QLineEdit* field, const char* text) {
        if (field != nullptr)
            field->setText(QString::fromLatin1(text));
    };
    MeasurementInputs& m = state_.inputs;
    m.profileSpacingChoice = 1.0;
    setText(Edit9, "5");
    setText(Edit10, "4");
    setText(Edit15, "2");
    setText(Edit16, "2");
    m.windowArea = 2.0;
    m.doorArea = 2.0;
    m.roomLength = 5.0;
    m.roomWidth = 4.0;
    setText(Edit3, "2,8");
    setText(Edit4, "5");
    m.wallHeight = 2.8;
    m.wallLength = 5.0;
    setText(Edit12, "5");
    setText(Edit13, "4");
    m.gridLength = 5.0;
    m.gridWidth = 4.0;
    setText(Edit11, "2.6");
    m.roomHeight = 2.6;
    m.crabConnectors = 1.0;
    m.ceilingLength = 5.0;
    setText(Edit1, "5");
    m.ceilingWidth = 4.0;
    setText(Edit2, "4");
}

void TForm1::FormDestroy() {
    if (destroyed_)
        return;
    destroyed_ = true;
    runHandler(platform_, [this] {
        try {
            saveSettings(state_.folder, state_.settings);
        } catch (const std::exception& e) {
            const QString text =
                QStringLiteral("Настройки не сохранены.\n") + QString::fromUtf8(e.what());
            if (terminating_) {
                platform_.writeStandardError(text);
            } else {
                platform_.showInformation(text, pos() + window_places::kCalculationMessage);
            }
        }
    });
    deleteWorkingFiles(state_.folder);
}

void TForm1::closeForTermination() {
    terminating_ = true;
    close();
}

void TForm1::connectControls() {
    connect(AdvOfficeTabSet, &SideTabSet::currentChanged, this, &TForm1::AdvOfficeTabSetChange);
    connectEstimateButtons();
    connect(Notebook, &QStackedWidget::currentChanged, this, &TForm1::loadHiddenPages);
    connect(Notebook1, &QStackedWidget::currentChanged, this, &TForm1::loadHiddenPages);

    // The start page's lower buttons open the guide (without the click), the contact page and
    // the settings help page.
    const auto openOutputPage = [this](int page, bool click) {
        runHandler(platform_, [this, page, click] {
            if (click)
                platform_.click();
            buildHiddenPages();
            Notebook1->setCurrentIndex(page);
        });
    };
    connect(AdvGlowButton3, &QPushButton::clicked, this,
            [openOutputPage] { openOutputPage(2, false); });
    connect(AdvGlowButton17, &QPushButton::clicked, this,
            [openOutputPage] { openOutputPage(3, true); });
    connect(AdvGlowButton14, &QPushButton::clicked, this,
            [openOutputPage] { openOutputPage(4, true); });

    connect(Image22, &PictureLabel::clicked, this, [this] {
        runHandler(platform_, [this] {
            platform_.click();
            showMinimized();
        });
    });
    connect(Image20, &PictureLabel::clicked, this, [this] {
        runHandler(platform_, [this] {
            platform_.click();
            close();
        });
    });

    connect(Image21, &PictureLabel::clicked, this, [this] { openLink(addresses::kHomePage); });
    connect(Image28, &PictureLabel::clicked, this, [this] { openLink(addresses::kChat); });

    // The title strip and the title label drag the window, like the background does.
    Image16->installEventFilter(this);
    Label32->installEventFilter(this);
}

void TForm1::connectHiddenPages() {
    const struct {
        QLineEdit* edit;
        double MeasurementInputs::*value;
    } kFields[] = {
        {Edit9, &MeasurementInputs::roomLength},   {Edit10, &MeasurementInputs::roomWidth},
        {Edit11, &MeasurementInputs::roomHeight},  {Edit15, &MeasurementInputs::windowArea},
        {Edit16, &MeasurementInputs::doorArea},    {Edit1, &MeasurementInputs::ceilingLength},
        {Edit2, &MeasurementInputs::ceilingWidth}, {Edit3, &MeasurementInputs::wallHeight},
        {Edit4, &MeasurementInputs::wallLength},   {Edit12, &MeasurementInputs::gridLength},
        {Edit13, &MeasurementInputs::gridWidth},
    };
    for (const auto& field : kFields) {
        connect(field.edit, &QLineEdit::textChanged, this,
                [this, field] { measurementChanged(field.edit, field.value); });
    }
    connect(Edit5, &QLineEdit::textChanged, this, [this](const QString& text) {
        state_.settings.currencyName1 = currencyNameFromText(text.toStdString());
    });
    connect(Edit6, &QLineEdit::textChanged, this, [this](const QString& text) {
        state_.settings.currencyName2 = currencyNameFromText(text.toStdString());
    });

    // The guide page's controls are where these three settings live.
    connect(RadioButton3, &QRadioButton::toggled, this,
            [this](bool on) { state_.settings.useFirstCurrency = on; });
    connect(CheckBox3, &QCheckBox::toggled, this,
            [this](bool on) { state_.settings.showSchemeWindow = on; });
    connect(CheckBox4, &QCheckBox::toggled, this,
            [this](bool on) { state_.settings.showDrawingWindow = on; });

    // Both "краб" boxes store one value; the other box keeps showing its own tick.
    for (QCheckBox* crab : {CheckBox1, CheckBox2}) {
        connect(crab, &QCheckBox::clicked, this,
                [this](bool on) { state_.inputs.crabConnectors = on ? 1.0 : 0.0; });
    }
    connect(RadioButton1, &QRadioButton::clicked, this,
            [this] { state_.inputs.profileSpacingChoice = RadioButton1->isChecked() ? 1.0 : 0.0; });
    connect(RadioButton2, &QRadioButton::clicked, this,
            [this] { state_.inputs.profileSpacingChoice = RadioButton2->isChecked() ? 0.6 : 0.0; });

    connect(AdvGlowButton5, &QPushButton::clicked, this, &TForm1::AdvGlowButton5Click);
    connect(AdvGlowButton6, &QPushButton::clicked, this, &TForm1::AdvGlowButton6Click);
    connect(AdvGlowButton8, &QPushButton::clicked, this, &TForm1::AdvGlowButton8Click);
    connect(AdvGlowButton1, &QPushButton::clicked, this, &TForm1::AdvGlowButton1Click);
    // Ticking "Неправильной формы" opens the irregular room dialog; unticking does nothing.
    connect(CheckBox5, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            openIrregularRoomDialog();
    });
    connect(RadioButton6, &QRadioButton::clicked, this, [this](bool on) {
        if (on)
            openIrregularRoomDialog();
    });
    connect(RadioButton5, &QRadioButton::clicked, this,
            [this] { runHandler(platform_, [this] { platform_.click(); }); });

    // Pressing the mouse on any "Итог" shows the result page before the calculation runs.
    for (GlowButton* total : {AdvGlowButton5, AdvGlowButton6, AdvGlowButton8, AdvGlowButton1}) {
        connect(total, &GlowButton::mousePressed, this, [this] { Notebook1->setCurrentIndex(1); });
    }

    connect(Image24, &PictureLabel::clicked, this, [this] { openLink(addresses::kHomePage); });
    connect(Image15, &PictureLabel::clicked, this, [this] { openLink(addresses::kThanksPage); });
    connect(AdvGlowButton2, &QPushButton::clicked, this, &TForm1::AdvGlowButton2Click);

    const struct {
        PictureLabel* opener;
        SecondaryWindow* SecondaryWindows::*window;
        QPoint offset;
    } kOpeners[] = {
        {Image10, &SecondaryWindows::calculationSettings, window_places::kCalculationSettings},
        {Image11, &SecondaryWindows::calculationSettings, window_places::kCalculationSettings},
        {Image12, &SecondaryWindows::calculationSettings, window_places::kCalculationSettings},
        {Image27, &SecondaryWindows::calculationSettings,
         window_places::kCalculationSettingsFromHelp},
        {Image13, &SecondaryWindows::gridSettings, window_places::kGridSettings},
        {Image14, &SecondaryWindows::openings, window_places::kOpeningsDialog},
        {Image25, &SecondaryWindows::priceList, window_places::kPriceList},
        {Image26, &SecondaryWindows::priceList, window_places::kPriceList},
        {Image9, &SecondaryWindows::priceList, window_places::kPriceList},
    };
    for (const auto& entry : kOpeners) {
        connect(entry.opener, &PictureLabel::clicked, this,
                [this, entry] { openSecondary(windows_.*entry.window, entry.offset); });
    }
}

void TForm1::AdvOfficeTabSetChange(int index) {
    runHandler(platform_, [this, index] {
        platform_.click();
        buildHiddenPages();
        Notebook->setCurrentIndex(index);
        if (index == 0) {
            Notebook1->setCurrentIndex(0);
            Label4->move(Label4->x(), 7);
        } else {
            Notebook1->setCurrentIndex(1);
        }
    });
}

void TForm1::measurementChanged(QLineEdit* edit, double MeasurementInputs::*value) {
    runHandler(platform_, [this, edit, value] {
        state_.inputs.*value = ReadMeasurementField(edit->text().toStdString());
        if (edit == Edit3 && state_.inputs.wallHeight > kWallHeightLimit) {
            platform_.showInformation(texts::kWallHeightLimitMessage,
                                      window_places::kFieldLimitMessageOnScreen);
            state_.inputs.wallHeight = kWallHeightLimit;
            Edit3->setText(QStringLiteral("10"));
        }
    });
}

void TForm1::openSecondary(SecondaryWindow* window, QPoint offset) {
    if (window == nullptr)
        return;
    runHandler(platform_, [this, window, offset] {
        platform_.click();
        window->showBeside(*this, offset);
    });
}

void TForm1::openLink(const QString& address) {
    runHandler(platform_, [this, &address] {
        platform_.click();
        platform_.openAddress(address);
    });
}

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::Paint && !firstPaintSeen_) {
        firstPaintSeen_ = true;
        // Once this paint is done and the event loop has sent it to the screen, which it does
        // before it waits for the timer; whatever needs the pages before then builds them.
        if (!hiddenPagesBuilt_) {
            QMetaObject::invokeMethod(
                this,
                [this] { QTimer::singleShot(kBuildPagesDelayMs, this, &TForm1::buildHiddenPages); },
                Qt::QueuedConnection);
        }
        // A moment later, so that the window's first paints reach the screen undisturbed.
        QTimer::singleShot(kPrepareDelayMs, this, &TForm1::prepareFirstCalculation);
    }
    return QWidget::event(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

void TForm1::changeEvent(QEvent* event) {
    // The window never maximises: a request from the window manager is undone at once.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized)) {
        QTimer::singleShot(0, this,
                           [this] { setWindowState(windowState() & ~Qt::WindowMaximized); });
    }
    QWidget::changeEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image16 || watched == Label32) {
        if (drag_.handle(*this, *event))
            return true;
        if (event->type() == QEvent::MouseButtonDblClick)
            return true;  // a double click on the title never maximises
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::mousePressEvent(QMouseEvent* event) {
    drag_.press(*this, *event);
}
void TForm1::mouseMoveEvent(QMouseEvent* event) {
    drag_.move(*this, *event);
}
void TForm1::mouseReleaseEvent(QMouseEvent*) {
    drag_.release();
}

}  // namespace kvarvin
