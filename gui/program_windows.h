#pragma once

#include <filesystem>
#include <memory>

#include "gui/dialogs/calculation_settings_dialog.h"
#include "gui/dialogs/grid_settings_dialog.h"
#include "gui/dialogs/irregular_room_dialog.h"
#include "gui/dialogs/openings_dialog.h"
#include "gui/drawing_window.h"
#include "gui/main_window.h"
#include "gui/price_list_window.h"
#include "gui/scheme_window.h"

namespace kvarvin {

// All windows of one run, created hidden in this order and kept until the run ends.
class ProgramWindows {
  public:
    ProgramWindows(const ProgramFolders& folders, PlatformServices& platform,
                   TForm1::PageBuilding building = TForm1::PageBuilding::atOnce);
    ProgramWindows(const std::filesystem::path& folder, PlatformServices& platform,
                   TForm1::PageBuilding building = TForm1::PageBuilding::atOnce)
        : ProgramWindows(ProgramFolders{folder, folder, {}}, platform, building) {}
    ~ProgramWindows();

    TForm1& main() { return *form1_; }
    // The drawing window of the moment; every calculation that shows a drawing replaces it.
    TForm4& drawing() { return *form4_; }

  private:
    std::unique_ptr<TForm4> makeDrawingWindow();

    PlatformServices& platform_;
    ProgramFolders folders_;
    // The content file's lines outlive each drawing window.
    DrawingContent drawingContent_;
    // The secondary windows go first on the way out; the main window's destruction then
    // saves the settings and removes the working files.
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm4> form4_;
    std::unique_ptr<TForm6> form6_;
    std::unique_ptr<TForm7> form7_;
    std::unique_ptr<TForm8> form8_;
    std::unique_ptr<TForm9> form9_;
};

// Fonts the windows name, mapped to the nearest faces installed here.
void installFontSubstitutes();

}  // namespace kvarvin
