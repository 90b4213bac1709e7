/*
 * Makes one QGuiApplication per process at most, and leaves any existing one in place.
 */
#include "tools/gui_context.h"

#include <QGuiApplication>

namespace kvarvin {

void ensureGuiApplication() {
    if (QGuiApplication::instance())
        return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // These are static because the application keeps argc and argv for its whole lifetime.
    static int argc = 1;
    static char name[] = "kvarvin-calc";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

}  // namespace kvarvin
