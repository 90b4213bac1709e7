// The estimate buttons: add, subtract, reset, save, load and the priced statement.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

#include "calc/report_text.h"
#include "estimate/estimate_operations.h"
#include "estimate/price_list_file.h"
#include "estimate/result_file.h"
#include "estimate/slot_file.h"
#include "estimate/statement.h"
#include "gui/main_window.h"
#include "gui/platform_services.h"
#include "gui/report_printing.h"
#include "gui/widgets.h"
#include "gui/window_places.h"
#include "print/report_engine.h"

namespace kvarvin {
namespace {

// The prices of the statement's currency, or nothing when the price list cannot be read.
std::optional<CurrencyPrices> currencyPrices(const std::filesystem::path& folder,
                                             bool firstCurrency) {
    try {
        return readCurrencyPrices(folder / kPriceListFileName, firstCurrency, kPriceListFileName);
    } catch (const Error&) {
        return std::nullopt;
    }
}

// The text of a text box as the report engine takes it.
QString printText(const QPlainTextEdit* memo) {
    return joinReportLines(memo->toPlainText().split(QLatin1Char('\n')));
}

}  // namespace

void TForm1::AdvGlowButton2Click() {
    runHandler(platform_,
               [this] { RunPrintJob(printText(Memo2), state_.shippedFolder, platform_); });
}

void TForm1::AdvGlowButton7Click() {
    // The statement goes through the result page's text box, which then shows the last
    // report again whether the print succeeded, failed or was cancelled.
    buildHiddenPages();
    Memo2->clear();
    Memo2->setPlainText(Memo1->toPlainText());
    runHandler(platform_,
               [this] { RunPrintJob(printText(Memo2), state_.shippedFolder, platform_); });
    runHandler(platform_, [this] { reloadResultPage(); });
}

void TForm1::reloadResultPage() {
    Memo2->clear();
    // Before the first calculation there is no report: the page stays empty.
    if (!std::filesystem::exists(state_.folder / kResultFileName))
        return;
    QStringList lines;
    for (const auto& line : readResultFile(state_.folder))
        lines << QString::fromStdString(line);
    Memo2->setPlainText(lines.join(QLatin1Char('\n')));
}

void TForm1::showEstimateStatement() {
    runHandler(platform_, [this] {
        platform_.click();
        Memo1->clear();
        const SlotValues estimate = readSlotFile(state_.folder / kEstimateFileName);
        const auto prices = currencyPrices(state_.folder, state_.settings.useFirstCurrency);
        const auto lines = BuildEstimateStatement(estimate, prices ? &*prices : nullptr,
                                                  state_.settings, reportTimeText(platform_.now()));
        QStringList text;
        for (const auto& line : lines)
            text << QString::fromStdString(line);
        Memo1->setPlainText(text.join(QLatin1Char('\n')));
        Notebook1->setCurrentIndex(0);
    });
}

void TForm1::changeEstimate(void (*operation)(const std::filesystem::path&)) {
    if (runHandler(platform_, [this, operation] { operation(state_.folder); }))
        showEstimateStatement();
}

void TForm1::addLastResultUpToSlot21() {
    if (runHandler(platform_, [this] { AddLastResultToEstimate(state_.folder, 21); }))
        showEstimateStatement();
}

void TForm1::connectEstimateButtons() {
    connect(AdvGlowButton7, &QPushButton::clicked, this, &TForm1::AdvGlowButton7Click);
    connect(AdvGlowButton12, &QPushButton::clicked, this, &TForm1::showEstimateStatement);
    connect(AdvGlowButton_1, &QPushButton::clicked, this, [this] {
        changeEstimate([](const std::filesystem::path& f) { AddLastResultToEstimate(f); });
    });
    connect(AdvGlowButton_2, &QPushButton::clicked, this,
            [this] { changeEstimate(&SubtractLastResultFromEstimate); });
    connect(Image8, &PictureLabel::clicked, this, [this] { changeEstimate(&ResetEstimate); });
    connect(AdvGlowButton4, &QPushButton::clicked, this, [this] {
        runHandler(platform_, [this] {
            platform_.click();
            SaveEstimate(state_.folder);
        });
    });
    connect(AdvGlowButton11, &QPushButton::clicked, this, [this] {
        bool loaded = false;
        runHandler(platform_, [this, &loaded] {
            try {
                LoadSavedEstimate(state_.folder);
                loaded = true;
            } catch (const Error& e) {
                // Only a missing saved estimate has its own message; the estimate is unchanged.
                if (std::string(e.what()) != kSavedEstimateMissing)
                    throw;
                platform_.showInformation(QString::fromUtf8(kSavedEstimateMissing),
                                          pos() + window_places::kCalculationMessage);
            }
        });
        if (loaded)
            showEstimateStatement();
    });
}

}  // namespace kvarvin
