#include <QApplication>
#include <cstdlib>
#include <string>

#include "app/startup.h"
#include "core/work_ahead.h"
#include "gui/program_windows.h"
#include "gui/qt_platform_services.h"
#include "gui/termination.h"

int main(int argc, char** argv) {
    const kvarvin::ProgramFolders folders = kvarvin::enterProgramFolders();
#ifdef KVARVIN_STARTUP_PROBE
    // The benchmark build: KVARVIN_BENCH_INSTANCE gives it a single-instance name of its own,
    // so a benchmark can run while someone uses the program.
    const char* benchName = std::getenv("KVARVIN_BENCH_INSTANCE");
    const kvarvin::SingleInstanceGuard guard(benchName != nullptr && *benchName != '\0'
                                                 ? std::string("kvarvin-bench-") + benchName
                                                 : std::string("kvarvin"));
#else
    const kvarvin::SingleInstanceGuard guard("kvarvin");
#endif
    if (!guard.acquired())
        return 0;

    // The font configuration is read while the application connects to the display, which
    // uses no fonts; without a thread for it, the first text reads it.
    kvarvin::WorkAhead fontConfiguration(kvarvin::readFontConfiguration);
    QApplication app(argc, argv);
    fontConfiguration.wait();
    kvarvin::installFontSubstitutes();
    kvarvin::QtPlatformServices platform;
    // The pages the first screen does not show are built just after it is painted.
    kvarvin::ProgramWindows windows(folders, platform,
                                    kvarvin::TForm1::PageBuilding::afterFirstPaint);
    QObject::connect(&windows.main(), &kvarvin::TForm1::closed, &app, &QApplication::quit);
    kvarvin::closeOnTerminationSignal(windows.main());
    windows.main().show();
    return app.exec();
}
