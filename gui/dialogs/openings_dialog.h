#pragma once

#include "gui/secondary_window.h"

class QLabel;
class QLineEdit;

namespace kvarvin {

class GlowButton;
class PictureLabel;
struct OpeningSizes;
struct ProgramSettings;

// Size and place of the wall's window and door, in metres; each field stores its size the
// moment it changes, and a width or height beyond its limit is taken at the limit.
class TForm8 : public SecondaryWindow {
    Q_OBJECT
  public:
    // `settings` belongs to the main window and holds the sizes read from the settings file;
    // creating the dialog takes any of them that is beyond its limit at the limit, with the
    // field's message.
    TForm8(ProgramSettings& settings, PlatformServices& platform);

    static constexpr int kWidth = 545;
    static constexpr int kHeight = 313;

  protected:
    void createContent() override;

  private:
    void createUi();  // openings_dialog_ui.cpp: every control, its place and caption
    void FormCreate();
    void showSettings();
    void connectControls();
    void fieldChanged(QLineEdit* edit, double OpeningSizes::*size);
    void Button1Click();

    ProgramSettings& settings_;

  public:
    // Controls, named as the rest of the program and the tests know them.
    PictureLabel *Image1, *Image2;             // picture strips, top and bottom
    PictureLabel* Image3;                      // the words "Окно:" and "Дверь:"
    PictureLabel* Image4;                      // where each size is measured
    QLabel* Label1;                            // "Все размеры в метрах!"
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;  // window a, b, c, d
    QLineEdit *Edit5, *Edit6, *Edit7, *Edit8;  // door a, b, c, d
    GlowButton* Button1;
};

}  // namespace kvarvin
