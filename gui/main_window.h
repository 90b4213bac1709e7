#pragma once

#include <QPoint>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/program_folders.h"
#include "gui/program_state.h"
#include "gui/window_drag.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QStackedWidget;
class QTextBrowser;

namespace kvarvin {

class GlowButton;
class PictureLabel;
class PicturesAhead;
class PlatformServices;
class SecondaryWindow;
class SideTabSet;
class TForm3;
class TForm4;
class TForm9;
struct CalculationOutput;

// The secondary windows the main window opens; they live beside it for the whole run.
struct SecondaryWindows {
    SecondaryWindow* priceList = nullptr;            // TForm2
    SecondaryWindow* calculationSettings = nullptr;  // TForm6
    SecondaryWindow* gridSettings = nullptr;         // TForm7
    SecondaryWindow* openings = nullptr;             // TForm8
    TForm9* irregularRoom = nullptr;
    TForm3* scheme = nullptr;
    // Closes the drawing window and makes a new one in its place.
    std::function<TForm4&()> newDrawingWindow;
};

// The main window: the tabs, the input and output pages, the estimate buttons. It owns the
// state shared by every window. Creating it runs the start-up sequence; destroying it saves
// the settings and removes the working files.
class TForm1 : public QWidget {
    Q_OBJECT
  public:
    // When the pages not shown at start are built: at once, or just after the window's first
    // paint (the program itself, so that the first screen appears sooner). Until then their
    // controls are null; the values their creation would store are in the state already.
    enum class PageBuilding { atOnce, afterFirstPaint };

    TForm1(const ProgramFolders& folders, PlatformServices& platform,
           PageBuilding building = PageBuilding::atOnce);
    // A build or portable folder that holds both.
    TForm1(const std::filesystem::path& folder, PlatformServices& platform)
        : TForm1(ProgramFolders{folder, folder, {}}, platform) {}
    ~TForm1() override;

    ProgramState& state() { return state_; }
    void attachWindows(const SecondaryWindows& windows) { windows_ = windows; }

    // Shutdown: saves the settings and removes the working files; runs once.
    void FormDestroy();
    // Closes the window for a termination request (logout, kill): the shutdown then reports
    // a failed save on standard error instead of waiting for a person at a message box.
    void closeForTermination();

  signals:
    // The user closed the main window: the run ends.
    void closed();

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void createUi();           // main_window_ui.cpp: the controls of the first screen
    void createHiddenPages();  // main_window_ui.cpp: the other pages' controls
    void loadPictures();       // main_window_ui.cpp: the designed pictures from picture/
    void loadHiddenPagePictures();
    void connectControls();
    void connectHiddenPages();
    void FormCreate();
    // Builds the pages not shown at start and gives them what the creation sequence gives
    // them; runs once, before anything can show or read them.
    void buildHiddenPages();
    void applySettingsToGuidePage();
    // The guide and the pictures of pages not shown at start are read when a page first
    // changes, which keeps them out of the start-up time.
    void loadHiddenPages();
    // Once the window is first painted: what the first "Итог" would otherwise pay for (the
    // click sound, the scheme window's controls) is made ready while the user looks.
    void prepareFirstCalculation();
    void applySettingsToControls();
    void applyTheme();
    void setStartingMeasurements();
    void refreshContent();

    void AdvOfficeTabSetChange(int index);

    // The "Итог" buttons: room, ceiling, wall, grid ceiling (main_window_calculations.cpp).
    void AdvGlowButton5Click();
    void AdvGlowButton6Click();
    void AdvGlowButton8Click();
    void AdvGlowButton1Click();
    template <class Body>
    void runCalculation(Body&& body);
    double readFieldAgain(QLineEdit* edit);
    void warnIfLengthBelowWidth(double a, double b);
    void publishResult(const CalculationOutput& output);
    // With "чертеж" ticked: a new drawing window for the calculation just made.
    void openDrawingWindow(int kind);
    void openIrregularRoomDialog();

    // The estimate buttons (main_window_estimate.cpp).
    void connectEstimateButtons();
    void changeEstimate(void (*operation)(const std::filesystem::path&));
    // The print buttons of the result page and of the estimate page.
    void AdvGlowButton2Click();
    void AdvGlowButton7Click();
    void reloadResultPage();

  public:
    // "Открыть Смету": the priced statement of the running estimate on the estimate page.
    void showEstimateStatement();
    // The scheme window's "Прибавить": the last result without the CW and UW profiles.
    void addLastResultUpToSlot21();

  private:
    void measurementChanged(QLineEdit* edit, double MeasurementInputs::*value);
    void openSecondary(SecondaryWindow* window, QPoint offset);
    void openLink(const QString& address);
    QString programFile(const QString& name) const;
    // The files of the pictures the first screen shows.
    QStringList startPicturePaths() const;

    ProgramState state_;
    PlatformServices& platform_;
    SecondaryWindows windows_;
    WindowDrag drag_;
    bool destroyed_ = false;
    bool hiddenPagesLoaded_ = false;
    bool hiddenPagesBuilt_ = false;
    std::string folderProblem_;  // told once the window is created
    bool terminating_ = false;
    bool firstPaintSeen_ = false;
    // Read while the controls are built; handed over to them and let go by loadPictures().
    std::unique_ptr<PicturesAhead> startPictures_;

  public:
    // Controls, named as the rest of the program and the tests know them.
    PictureLabel *Image16{}, *Image17{}, *Image18{}, *Image19{}, *Image20{}, *Image21{}, *Image22{},
        *Image28{};
    QLabel* Label32{};
    SideTabSet* AdvOfficeTabSet{};
    QStackedWidget *Notebook{}, *Notebook1{};
    GlowButton *AdvGlowButton4{}, *AdvGlowButton_1{}, *AdvGlowButton_2{}, *AdvGlowButton12{};
    // Start page.
    QLabel *Label1{}, *Label2{};
    GlowButton *AdvGlowButton3{}, *AdvGlowButton11{}, *AdvGlowButton14{}, *AdvGlowButton17{};
    // Input pages: room, ceiling, wall, grid ceiling.
    PictureLabel *Image1{}, *Image2{}, *Image3{}, *Image4{};
    QLineEdit *Edit9{}, *Edit10{}, *Edit11{}, *Edit15{}, *Edit16{};
    QCheckBox* CheckBox1{};
    PictureLabel* Image10{};
    GlowButton* AdvGlowButton5{};
    QLineEdit *Edit1{}, *Edit2{};
    QRadioButton *RadioButton1{}, *RadioButton2{};
    QCheckBox *CheckBox5{}, *CheckBox2{};
    PictureLabel* Image11{};
    GlowButton* AdvGlowButton6{};
    QLineEdit *Edit3{}, *Edit4{};
    PictureLabel *Image14{}, *Image15{}, *Image12{};
    QCheckBox* CheckBox6{};
    GlowButton* AdvGlowButton8{};
    QLabel* Label25{};
    QLineEdit *Edit12{}, *Edit13{};
    QRadioButton *RadioButton5{}, *RadioButton6{};
    PictureLabel* Image13{};
    GlowButton* AdvGlowButton1{};
    // Output pages: estimate, result, guide, contact, settings help.
    QLabel* Label4{};
    QPlainTextEdit* Memo1{};
    GlowButton* AdvGlowButton7{};
    PictureLabel* Image8{};
    QLabel* Label28{};
    QPlainTextEdit* Memo2{};
    PictureLabel *Image24{}, *Image25{};
    GlowButton* AdvGlowButton2{};
    QLabel* Label30{};
    QTextBrowser* WebBrowser1{};
    PictureLabel* Image9{};
    QRadioButton *RadioButton3{}, *RadioButton4{};
    QLineEdit *Edit5{}, *Edit6{};
    QCheckBox *CheckBox3{}, *CheckBox4{};
    QLabel* Label24{};
    QPlainTextEdit* Memo4{};
    QLabel* Label31{};
    QPlainTextEdit* Memo5{};
    PictureLabel *Image26{}, *Image27{};
};

}  // namespace kvarvin
