/*
 * Supplies the startup measurements and turns a field's text into a value. Empty text becomes 0;
 * anything else goes to parseMeasurementText.
 */
#include "calc/measurement_inputs.h"

#include "core/number_text.h"

namespace kvarvin {

MeasurementInputs startupMeasurementInputs() {
    MeasurementInputs m;
    m.roomLength = 5.0;
    m.roomWidth = 4.0;
    m.roomHeight = 2.6;
    m.windowArea = 2.0;
    m.doorArea = 2.0;
    m.ceilingLength = 5.0;
    m.ceilingWidth = 4.0;
    m.wallHeight = 2.8;
    m.wallLength = 5.0;
    m.gridLength = 5.0;
    m.gridWidth = 4.0;
    // Crab connectors start on and ceiling spacing at 40 cm.
    m.crabConnectors = 1.0;
    m.profileSpacingChoice = 1.0;
    return m;
}

double ReadMeasurementField(std::string_view text) {
    if (text.empty())
        return 0.0;
    return parseMeasurementText(text);
}

}  // namespace kvarvin
