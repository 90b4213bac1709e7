#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <ctime>

#include "app/startup.h"
#include "gui/program_windows.h"
#include "gui/qt_platform_services.h"
#include "gui/termination.h"

int main(int argc, char** argv) {
    const kvarvin::ProgramFolders folders = kvarvin::enterProgramFolders();
    const kvarvin::SingleInstanceGuard guard("kvarvin");
    if (!guard.acquired())
        return 0;

    QApplication app(argc, argv);
    kvarvin::installFontSubstitutes();
    kvarvin::QtPlatformServices platform;
    kvarvin::ProgramWindows windows(folders, platform);
    QObject::connect(&windows.main(), &kvarvin::TForm1::closed, &app, &QApplication::quit);
    kvarvin::closeOnTerminationSignal(windows.main());
    windows.main().show();
#ifdef KVARVIN_STARTUP_PROBE
    // Start-up measurement build: report the moment the window is shown and idle, then end.
    QTimer::singleShot(0, &app, [&app] {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        app.quit();
    });
#endif
    return app.exec();
}
