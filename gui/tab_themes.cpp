/*
 * Puts an icon theme on the main window's tabs. The theme number is checked and the icon is loaded
 * completely before any tab changes, so a failure leaves the pictures as they were. Tab 1 gets the
 * icon, and copyFirstTabPicture copies it to tabs 2 to 4.
 */
#include "gui/tab_themes.h"

#include <QPixmap>
#include <QString>

#include "core/error.h"
#include "drawing/file_names.h"
#include "gui/widgets.h"

namespace kvarvin {
namespace {

// Icon files of the themes 1 to 5, in the program folder.
const char* const kThemeIconFiles[kThemeCount] = {
    "picture/1K.ico", "picture/1M.ico", "picture/1C.ico", "picture/1L.ico", "picture/1F.ico"};

}  // namespace

void showThemeIcon(SideTabSet& tabs, const std::filesystem::path& programFolder, int theme) {
    if (theme < 1 || theme > kThemeCount)
        throw Error("Нет темы значков с номером " + std::to_string(theme) + ".");
    // Themes are numbered from 1, so theme 3 reads the third file.
    const std::filesystem::path file = programFolder / kThemeIconFiles[theme - 1];
    QPixmap icon;
    if (!icon.load(qtFilePath(file)))
        throw Error("Не удалось загрузить значок темы из файла «" + file.string() + "».");
    tabs.setTabPicture(1, icon);
    copyFirstTabPicture(tabs);
}

void copyFirstTabPicture(SideTabSet& tabs) {
    // setTabPicture ignores indices beyond the set, so a set with fewer tabs just skips the
    // missing ones.
    for (int tab = 2; tab <= 4; ++tab)
        tabs.setTabPicture(tab, tabs.tabPicture(1));
}

}  // namespace kvarvin
