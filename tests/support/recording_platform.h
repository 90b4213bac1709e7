#pragma once

#include <QPoint>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <vector>

#include "core/error.h"
#include "gui/platform_services.h"

namespace kvarvin {

// Answers every platform request at once and remembers it, so tests see what a user would
// have seen without a screen, a browser or a sound card.
class RecordingPlatform : public PlatformServices {
  public:
    struct Information {
        QString text;
        QPoint place;
    };

    void showInformation(const QString& text, QPoint topLeft) override {
        informations.push_back({text, topLeft});
    }
    void showError(const QString& text) override { errors.push_back(text); }
    void openAddress(const QString& address) override { addresses.push_back(address); }
    void click() override {
        if (soundMissing)
            throw Error("Cannot read MyWave");
        ++clicks;
    }

    std::time_t now() override { return clock; }

    // Content from the maker's server: never fetched, answered as set below.
    bool refreshContent(const std::filesystem::path& folder) override {
        refreshedFolders.push_back(folder);
        return contentRefreshSucceeds;
    }
    void fetchWebPanelPage(QObject*, std::function<void(const QString& html)> shown) override {
        ++webPanelFetches;
        shown(webPanelPage);
    }

    std::vector<Information> informations;
    QStringList errors;
    QStringList addresses;
    int clicks = 0;
    bool soundMissing = false;
    std::time_t clock = 1679051109;  // 17.03.2023 11:05:09 UTC

    // Printing. The print dialog is answered with `printAnswer`; the printer it was offered
    // and the status texts are kept.
    enum class PrintAnswer { ToFile, Cancel, NoPrinter };
    bool choosePrintOutput(QPrinter& printer, const std::function<void(QPrinter&)>&) override {
        printDialogs.push_back({printer.docName(), printer.outputFileName(), printer.printerName(),
                                printer.pageLayout()});
        switch (printAnswer) {
            case PrintAnswer::Cancel:
                return false;
            case PrintAnswer::NoPrinter:
                printer.setOutputFormat(QPrinter::NativeFormat);
                printer.setPrinterName(QStringLiteral("kvarvin-test-no-such-printer"));
                return true;
            case PrintAnswer::ToFile:
                break;
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(printFile.string()));
        return true;
    }
    void showPrintStatus(const QString& text) override { printStatuses << text; }

    struct OfferedPrinter {
        QString jobName;
        QString fileName;
        QString printerName;
        QPageLayout page;
    };
    PrintAnswer printAnswer = PrintAnswer::ToFile;
    std::filesystem::path printFile;  // where "ToFile" writes the PDF
    std::vector<OfferedPrinter> printDialogs;
    QStringList printStatuses;
    // Content from the maker's server.
    std::vector<std::filesystem::path> refreshedFolders;
    bool contentRefreshSucceeds = true;
    int webPanelFetches = 0;
    QString webPanelPage = QStringLiteral("<p>web panel page</p>");

    // Standard error: what a failure nobody may be there to see writes.
    void writeStandardError(const QString& text) override { standardErrors.push_back(text); }
    QStringList standardErrors;
    // Getting ready while nothing waits
    void prepareClick() override { ++clickPreparations; }
    int clickPreparations = 0;

    // Save-file dialog: the titles and filters asked, and the name the next one answers
    // (empty: cancelled).
    QString askSaveFileName(const QString& title, const QString& filter) override {
        saveDialogs.push_back(title + QLatin1Char('|') + filter);
        return nextSaveFileName;
    }
    QStringList saveDialogs;
    QString nextSaveFileName;
};

}  // namespace kvarvin
