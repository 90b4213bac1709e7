#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>

#include "gui/secondary_window.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace kvarvin {

class GlowButton;
class PictureLabel;
class SideTabSet;
struct ProgramSettings;

// Sheet length, profile lengths, hanger spacing, the tabs' icon theme and what the drawing
// shows. Every control stores its setting the moment it changes; there is nothing to apply
// or cancel.
class TForm6 : public SecondaryWindow {
    Q_OBJECT
  public:
    // `settings` and `mainTabs` belong to the main window; the theme boxes put their icon on
    // its tabs. `programFolder` holds the icons.
    TForm6(ProgramSettings& settings, SideTabSet& mainTabs,
           const std::filesystem::path& programFolder, PlatformServices& platform);

    static constexpr int kWidth = 471;
    static constexpr int kHeight = 352;

    // The box of theme 1 to 5.
    QCheckBox* themeBox(int theme) const;

  protected:
    void createContent() override;
    // Pressing a mouse button on a theme box chooses the theme before the box toggles.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createUi();  // calculation_settings_dialog_ui.cpp: every control, its place and caption
    void FormCreate();
    void showSettings();
    void connectControls();
    void wholeNumberChanged(QLineEdit* edit, std::int32_t ProgramSettings::*setting);
    bool themeBoxMouseDown(int theme);
    void Button1Click();

    ProgramSettings& settings_;
    SideTabSet& mainTabs_;
    std::filesystem::path programFolder_;

  public:
    // Controls, named as the rest of the program and the tests know them.
    PictureLabel *Image1, *Image2;  // picture strips, top and bottom
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9,
        *Label10;
    QLineEdit* Edit1;  // sheet length, cm
    QLineEdit* Edit2;  // sheet width, always 120 cm
    QCheckBox* CheckBox1;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
    QGroupBox* RadioGroup1;  // the theme boxes
    QCheckBox *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6;
    QLineEdit *Edit3, *Edit4;  // hanger spacing on ceilings and walls, cm
    QGroupBox* RadioGroup2;    // what the drawing leaves out
    QCheckBox *CheckBox7, *CheckBox8, *CheckBox9;
    QSpinBox* SpinEdit1;
    GlowButton* Button1;
};

}  // namespace kvarvin
