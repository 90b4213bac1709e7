#pragma once

#include <filesystem>

#include "calc/corner_angle.h"
#include "calc/irregular_shape.h"
#include "gui/secondary_window.h"

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace kvarvin {

class GlowButton;
class PictureLabel;

// Sides and angles of a room that is not a rectangle, which the ceiling and grid ceiling
// calculations read, and beside them a calculator of the angle between two walls from tape
// measurements. The window opens narrow (the shape only) and widens to show the calculator.
class TForm9 : public SecondaryWindow {
    Q_OBJECT
  public:
    // `shape` belongs to the main window; the fields keep it current as they change.
    // `programFolder` holds the calculator's help page.
    TForm9(IrregularRoomShape& shape, const std::filesystem::path& programFolder,
           PlatformServices& platform);

    static constexpr int kNarrowWidth = 545;
    static constexpr int kWideWidth = 825;
    static constexpr int kHeight = 313;

    // Opens the dialog beside the main window, always narrow; whether the calculator was last
    // shown is remembered for the next toggle.
    void showNarrowBeside(const QWidget& mainWindow);

    const CornerAngleInput& cornerInput() const { return corner_; }

  protected:
    void createContent() override;

  private:
    void createUi();  // every control, its place and caption
    void connectControls();
    void FormCreate();
    void fieldChanged(QLineEdit* edit, double* value);
    void toggleCalculator();
    void Button1Click();
    void Button2Click();

    IrregularRoomShape& shape_;
    std::filesystem::path programFolder_;
    CornerAngleInput corner_;
    bool wide_ = false;

  public:
    // Controls, named as the rest of the program and the tests know them.
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;    // sides a, b, c, d
    QLineEdit *Edit8, *Edit9, *Edit10, *Edit11;  // angles a-b, b-c, c-d, d-a
    QLineEdit *Edit5, *Edit6, *Edit7;            // mark distance, diagonal, answer
    GlowButton *Button1, *Button2;               // "Ok", "Итог"
    PictureLabel* Image4;                        // the diagram; a click toggles the calculator
    PictureLabel* Label2;                        // ">" or "<", toggles the calculator too
    PictureLabel* Image3;                        // ornament strip at the right edge
    QTextBrowser* WebBrowser1;                   // the calculator's help page
};

}  // namespace kvarvin
