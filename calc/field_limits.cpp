/*
 * Builds the two-line message a main-window field shows at its limit.
 */
#include "calc/field_limits.h"

namespace kvarvin {

std::string fieldLimitMessage(const FieldLimit& limit) {
    return std::string(limit.firstText) + "\n" + std::string(18, ' ') + limit.secondText + "  ";
}

}  // namespace kvarvin
