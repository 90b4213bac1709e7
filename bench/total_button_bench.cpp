// One whole "Итог" as the user gets it: the calculation, Rez1b.txt, the last-result slots and
// the report on the result page; with "чертеж" ticked also the new drawing window, its content
// and its drawing, painted once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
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
        main.CheckBox4->setChecked(false);
        for (auto _ : state)
            main.AdvGlowButton6->click();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CeilingTotalButton)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Each kind's "Итог" (0 room, 1 ceiling, 2 grid ceiling, 3 wall) with "чертеж" off (second
// argument 0) and on (1), until the screen is painted; the difference is what the drawing
// window adds to the button.
void BM_TotalButtonAndDrawingWindow(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "kvarvin-bench-drawing";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy(KVARVIN_ASSETS, folder, std::filesystem::copy_options::recursive);
    SilentPlatform platform;
    {
        kvarvin::ProgramWindows windows(folder, platform);
        kvarvin::TForm1& main = windows.main();
        main.show();
        main.CheckBox4->setChecked(state.range(1) == 1);
        kvarvin::GlowButton* const totals[] = {main.AdvGlowButton5, main.AdvGlowButton6,
                                               main.AdvGlowButton1, main.AdvGlowButton8};
        kvarvin::GlowButton* total = totals[state.range(0)];
        for (auto _ : state) {
            total->click();
            QApplication::processEvents();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TotalButtonAndDrawingWindow)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kvarvin::installFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
