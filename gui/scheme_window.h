#pragma once

#include <functional>

#include "calc/results.h"
#include "drawing/canvas.h"
#include "gui/secondary_window.h"

class QLabel;

namespace kvarvin {

class GlowButton;
class PictureLabel;

// The small room scheme beside the main window: the pictogram of the last calculation, its
// sizes and main quantities, and a "Прибавить" that adds the result to the estimate.
class TForm3 : public SecondaryWindow {
  public:
    // `addToEstimate` runs for "Прибавить"; `mainTabIndex` tells which tab the main window
    // shows, which decides the caption set.
    TForm3(PlatformServices& platform, std::function<void()> addToEstimate,
           std::function<int()> mainTabIndex);

    // Draws the scheme of a calculation and writes its labels; the window need not be shown.
    void showScheme(const SchemeValues& scheme);
    // Builds the controls and the native window and paints them once off the screen, so that
    // the first scheme shown costs no more than the later ones. Changes nothing visible.
    void prepare();

    const Canvas& canvas() const { return canvas_; }

    PictureLabel *Image1, *Image2, *Image3, *Image4, *Image5, *Image6, *Image7;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    QLabel *Label10, *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17;
    QLabel *Label18, *Label19, *Label20, *Label21, *Label22, *Label23, *Label24, *Label25;
    QLabel* StaticText1;
    GlowButton* AdvGlowButton1;

  protected:
    void createContent() override;
    bool event(QEvent* event) override;

  private:
    void FormActivate();

    Canvas canvas_;
    std::function<void()> addToEstimate_;
    std::function<int()> mainTabIndex_;
};

}  // namespace kvarvin
