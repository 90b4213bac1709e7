#pragma once

#include "shell/secondary_window.h"

namespace kvarvin {

// The price list of the 23 priced materials in two currencies.
class TForm2 : public SecondaryWindow {
  public:
    explicit TForm2(PlatformServices& platform)
        : SecondaryWindow(QStringLiteral("Form2"), QStringLiteral("Стоимость стройматериалов"),
                          QSize(629, 421), platform) {}
};

}  // namespace kvarvin
