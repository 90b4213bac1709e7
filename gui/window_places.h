#pragma once

#include <QPoint>
#include <QSize>

#include "calc/counting.h"

// Where windows and messages open, relative to the main window's top-left corner.
namespace kvarvin::window_places {

inline constexpr QPoint kCalculationMessage{235, 114};
inline constexpr QPoint kFieldLimitMessageOnScreen{378, 341};
inline constexpr QPoint kSchemeWindow{208, 9};
inline constexpr QPoint kDrawingWindow{408, -40};
inline constexpr QPoint kIrregularRoomDialog{160, 25};
inline constexpr QPoint kCalculationSettings{170, 4};
inline constexpr QPoint kCalculationSettingsFromHelp{210, 4};
inline constexpr QPoint kGridSettings{210, 4};
inline constexpr QPoint kOpeningsDialog{160, 25};
inline constexpr QPoint kPriceList{94, -13};

// The drawing window of a ceiling or room a x b metres: 1 pixel per centimetre plus margins,
// rounded half to even.
inline QSize drawingWindowSize(double a, double b) {
    return QSize(static_cast<int>(Round(static_cast<Extended>(a) * 100 + 117)),
                 static_cast<int>(Round(static_cast<Extended>(b) * 100 + 150)));
}

}  // namespace kvarvin::window_places
