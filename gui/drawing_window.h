#pragma once

#include "gui/secondary_window.h"

namespace kvarvin {

// The scaled working drawing of the last calculation.
class TForm4 : public SecondaryWindow {
  public:
    explicit TForm4(PlatformServices& platform)
        : SecondaryWindow(QStringLiteral("Form4"), QStringLiteral("Кварвин + (чертеж)"),
                          QSize(640, 480), platform) {}
};

}  // namespace kvarvin
