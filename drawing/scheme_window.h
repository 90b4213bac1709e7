#pragma once

#include "shell/secondary_window.h"

namespace kvarvin {

// The small room scheme shown beside the main window after a calculation.
class TForm3 : public SecondaryWindow {
  public:
    explicit TForm3(PlatformServices& platform)
        : SecondaryWindow(QStringLiteral("Form3"), QStringLiteral("Кварвин план помещения"),
                          QSize(338, 335), platform) {}
};

}  // namespace kvarvin
