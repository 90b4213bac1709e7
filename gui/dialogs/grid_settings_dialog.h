#pragma once

#include <cstdint>

#include "gui/secondary_window.h"

class QLabel;
class QLineEdit;

namespace kvarvin {

class GlowButton;
class PictureLabel;
struct ProgramSettings;

// The S3 hanger spacing and the main profile length of the grid ceiling; each field stores its
// setting the moment it changes.
class TForm7 : public SecondaryWindow {
    Q_OBJECT
  public:
    // `settings` belongs to the main window.
    TForm7(ProgramSettings& settings, PlatformServices& platform);

    static constexpr int kWidth = 297;
    static constexpr int kHeight = 352;

  protected:
    void createContent() override;

  private:
    void createUi();
    void showSettings();
    void connectControls();
    void wholeNumberChanged(QLineEdit* edit, std::int32_t ProgramSettings::*setting);
    void Button1Click();

    ProgramSettings& settings_;

  public:
    // Controls, named as the rest of the program and the tests know them.
    PictureLabel *Image1, *Image2;  // picture strips, top and bottom
    QLabel *Label1, *Label2, *Label3, *Label4;
    QLineEdit* Edit1;  // S3 hanger spacing, cm
    QLineEdit* Edit2;  // main profile length, cm
    GlowButton* Button1;
};

}  // namespace kvarvin
