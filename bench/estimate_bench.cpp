// Building the priced statement from the files, as "Открыть Смету" does: the estimate file,
// the price list and the statement lines.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "calc/report_text.h"
#include "estimate/price_list_file.h"
#include "estimate/slot_file.h"
#include "estimate/statement.h"

namespace {

// The setup stays outside the timed loop. It copies the shipped price list into a temporary folder
// and writes an estimate whose slot k holds 10.5·k, so slot 1 is 10.5 and slot 2 is 21.0; slot 0
// stays zero.
void BM_StatementFromFiles(benchmark::State& state) {
    namespace fs = std::filesystem;
    const auto folder = fs::temp_directory_path() / "kvarvin-bench-statement";
    fs::create_directories(folder);
    fs::copy_file(fs::path(KVARVIN_ASSETS) / kvarvin::kPriceListFileName,
                  folder / kvarvin::kPriceListFileName, fs::copy_options::overwrite_existing);
    kvarvin::SlotValues estimate{};
    for (int k = 1; k <= kvarvin::kSlotCount; ++k)
        estimate[k] = 10.5 * k;
    kvarvin::writeSlotFile(folder / kvarvin::kEstimateFileName, estimate);
    const kvarvin::ProgramSettings settings;
    // Each pass reads both files again, as the statement does when it is opened.
    for (auto _ : state) {
        const kvarvin::SlotValues slots =
            kvarvin::readSlotFile(folder / kvarvin::kEstimateFileName);
        const kvarvin::PriceList list = kvarvin::readPriceList(folder);
        kvarvin::CurrencyPrices prices{};
        // Prices start at index 1 like the slots; index 0 stays zero.
        for (std::size_t k = 1; k < prices.size(); ++k)
            prices[k] = kvarvin::priceIn(list[k], true);
        auto lines =
            kvarvin::BuildEstimateStatement(slots, &prices, settings, "17.03.2023 14:05:09");
        benchmark::DoNotOptimize(lines);
    }
    // The folder is removed once all runs are done.
    fs::remove_all(folder);
}
BENCHMARK(BM_StatementFromFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
