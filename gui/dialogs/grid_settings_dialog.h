#pragma once

#include "gui/secondary_window.h"

namespace kvarvin {

// Hanger spacing and main profile length of the grid ceiling.
class TForm7 : public SecondaryWindow {
  public:
    explicit TForm7(PlatformServices& platform)
        : SecondaryWindow(QStringLiteral("Form7"), QStringLiteral("Настройки потолка Армстронг"),
                          QSize(297, 352), platform) {}
};

}  // namespace kvarvin
