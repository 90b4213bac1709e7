// One whole "Итог" of the ceiling tab as the user gets it: the calculation, Rez1b.txt, the
// last-result slots and the report on the result page.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <filesystem>

#include "gui/platform_services.h"
#include "gui/program_windows.h"
#include "gui/widgets.h"

namespace {

// Answers everything at once; the click sound would only measure the sound card.
class SilentPlatform : public kvarvin::PlatformServices {
  public:
    void showInformation(const QString&, QPoint) override {}
    void showError(const QString&) override {}
    void openAddress(const QString&) override {}
    void click() override {}
    std::time_t now() override { return 1679051109; }
    bool choosePrintOutput(QPrinter&, const std::function<void(QPrinter&)>&) override {
        return false;
    }
    void showPrintStatus(const QString&) override {}
    bool refreshContent(const std::filesystem::path&) override { return true; }
    void fetchWebPanelPage(QObject*, std::function<void(const QString&)>) override {}
    QString askSaveFileName(const QString&, const QString&) override { return {}; }
};

void BM_CeilingTotalButton(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "kvarvin-bench-total";
    std::filesystem::create_directories(folder);
    SilentPlatform platform;
    {
        kvarvin::ProgramWindows windows(folder, platform);
        kvarvin::TForm1& main = windows.main();
        for (auto _ : state)
            main.AdvGlowButton6->click();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CeilingTotalButton)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
