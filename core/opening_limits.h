#pragma once

#include <string>

#include "core/program_settings.h"

namespace kvarvin {

// A size of the wall's window or door that is taken only up to a limit, and the words that
// tell the user so.
struct OpeningLimit {
    double OpeningSizes::*field;
    const char* name;        // the size's name in settings and on the command line
    double limit;            // metres
    const char* limitText;   // the field's text once the limit is put in
    const char* firstText;   // what is limited
    const char* secondText;  // up to how much
};

// Widths and heights up to 6 m, the window sill and the door's bottom up to 10 m; the
// distances d take any value.
inline constexpr OpeningLimit kOpeningLimits[] = {
    {&OpeningSizes::windowWidth, "windowWidth", 6.0, "6", "Длина окна a рассматривается",
     "до 6 метров"},
    {&OpeningSizes::windowHeight, "windowHeight", 6.0, "6", "Высота окна b рассматривается",
     "до 6 метров"},
    {&OpeningSizes::windowSill, "windowSill", 10.0, "10", "Высота стены с рассматривается",
     "до 10 метров"},
    {&OpeningSizes::doorWidth, "doorWidth", 6.0, "6", "Ширина двери a рассматривается",
     "до 6 метров"},
    {&OpeningSizes::doorHeight, "doorHeight", 6.0, "6", "Высота двери b рассматривается",
     "до 6 метров"},
    {&OpeningSizes::doorBottom, "doorBottom", 10.0, "10", "Высота стены с рассматривается",
     "до 10 метров"},
};

// The limit of a size, or nullptr for a size without one.
const OpeningLimit* findOpeningLimit(double OpeningSizes::*field);

// The message box text of a size above its limit: the first text, a line feed, eighteen
// spaces, the second text and two spaces.
std::string openingLimitMessage(const OpeningLimit& limit);

}  // namespace kvarvin
