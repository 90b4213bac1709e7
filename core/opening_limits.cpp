/*
 * Finds a size's entry in kOpeningLimits by its member pointer and builds the text shown when a
 * size exceeds it.
 */
#include "core/opening_limits.h"

namespace kvarvin {

const OpeningLimit* findOpeningLimit(double OpeningSizes::*field) {
    for (const auto& limit : kOpeningLimits) {
        if (limit.field == field)
            return &limit;
    }
    return nullptr;
}

std::string openingLimitMessage(const OpeningLimit& limit) {
    return std::string(limit.firstText) + "\n" + std::string(18, ' ') + limit.secondText + "  ";
}

}  // namespace kvarvin
