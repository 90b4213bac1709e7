/*
 * Builds the priced estimate statement for the statement command. Option pairs replace the default
 * saved-estimate and price-list paths, which are found through the executable's folder, and can
 * name an optional settings file. The settings, the slot file and the prices are then read in that
 * order and handed to BuildEstimateStatement. statementOutput joins the resulting lines into one
 * text.
 */
#include "tools/statement_command.h"

#include <filesystem>
#include <optional>

#include "core/error.h"
#include "core/number_text.h"
#include "core/program_folders.h"
#include "core/settings_file.h"
#include "estimate/estimate_operations.h"
#include "estimate/price_list_file.h"
#include "estimate/slot_file.h"
#include "estimate/statement.h"
#include "tools/calc_arguments.h"

namespace kvarvin {

std::vector<std::string> statementLines(const std::vector<std::string>& options,
                                        const std::string& dateTime) {
    const std::filesystem::path executable = executableFolder();
    std::filesystem::path estimateFile = programFile(executable, kSavedEstimateFileName);
    std::filesystem::path pricesFile = programFile(executable, kPriceListFileName);
    std::optional<std::filesystem::path> settingsFile;
    // Each option takes the next entry as its file, and a repeated option overwrites the earlier
    // one, so "--prices a --prices b" reads b.
    for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string& option = options[i];
        if (option != "--estimate" && option != "--prices" && option != "--settings") {
            throw Error("statement: неизвестный параметр «" + echoText(option) +
                        "» (справка: kvarvin-calc --help)");
        }
        // This is checked before ++i, so options[++i] never reads past the end.
        if (i + 1 == options.size())
            throw Error("statement: после " + option + " нужно имя файла");
        const std::string& file = options[++i];
        if (option == "--estimate") {
            estimateFile = file;
        } else if (option == "--prices") {
            pricesFile = file;
        } else {
            settingsFile = file;
        }
    }
    const ProgramSettings settings = commandSettings(settingsFile);
    const SlotValues estimate = readSlotFile(estimateFile);
    // The settings are read first because reading the prices takes their useFirstCurrency choice.
    const CurrencyPrices prices =
        readCurrencyPrices(pricesFile, settings.useFirstCurrency, pricesFile.string());
    return BuildEstimateStatement(estimate, &prices, settings, dateTime);
}

std::string statementOutput(const std::vector<std::string>& options, const std::string& dateTime) {
    std::string text;
    // Every line, the last included, ends in a newline.
    for (const auto& line : statementLines(options, dateTime))
        text += line + "\n";
    return text;
}

}  // namespace kvarvin
