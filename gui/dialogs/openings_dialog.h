#pragma once

#include "gui/secondary_window.h"

namespace kvarvin {

// Sizes and places of the wall's window and door.
class TForm8 : public SecondaryWindow {
  public:
    explicit TForm8(PlatformServices& platform)
        : SecondaryWindow(QStringLiteral("Form8"), QStringLiteral("Размеры окон и дверей"),
                          QSize(545, 313), platform) {}
};

}  // namespace kvarvin
