#pragma once

#include "shell/secondary_window.h"

namespace kvarvin {

// Sides and angles of a room that is not a rectangle.
class TForm9 : public SecondaryWindow {
  public:
    explicit TForm9(PlatformServices& platform)
        : SecondaryWindow(QStringLiteral("Form9"), QStringLiteral("Помещение неправильной формы"),
                          QSize(545, 340), platform) {}
};

}  // namespace kvarvin
