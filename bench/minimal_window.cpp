// The yardstick for start-up: an empty 818 x 360 Qt Widgets window, shown, then ended when
// idle, printing the same time stamp as the program's start-up probe.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(818, 360);
    window.show();
    QTimer::singleShot(0, &app, [&app] {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        app.quit();
    });
    return app.exec();
}
