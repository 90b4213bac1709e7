#pragma once

#include <filesystem>

namespace kvarvin {

class SideTabSet;

// The icon themes of the main window's tabs are numbered 1 to this; 0 is none.
inline constexpr int kThemeCount = 5;

// Puts the icon of `theme` (1 to 5) on tab 1 of the main window's tabs and a copy of it on
// tabs 2 to 4. Throws Error naming the file when the icon cannot be read; the tabs then keep
// their pictures.
void showThemeIcon(SideTabSet& tabs, const std::filesystem::path& programFolder, int theme);

// Gives tabs 2 to 4 a copy of tab 1's picture.
void copyFirstTabPicture(SideTabSet& tabs);

}  // namespace kvarvin
