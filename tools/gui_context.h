#pragma once

namespace kvarvin {

// Fonts and painting need a QGuiApplication. kvarvin-calc makes one only for the commands
// that draw (a drawing, a PDF), on the offscreen platform unless one is chosen, so no display
// is needed; the plain calculations never pay for it.
void ensureGuiApplication();

}  // namespace kvarvin
