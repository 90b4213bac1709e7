#pragma once

#include "gui/secondary_window.h"

namespace kvarvin {

// Sheet length, profile lengths, hanger spacing, themes and drawing options.
class TForm6 : public SecondaryWindow {
  public:
    explicit TForm6(PlatformServices& platform)
        : SecondaryWindow(QStringLiteral("Form6"), QStringLiteral("Настройки расчетов"),
                          QSize(471, 352), platform) {}
};

}  // namespace kvarvin
