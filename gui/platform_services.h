#pragma once

#include <QPoint>
#include <QString>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <functional>
#include <utility>

class QObject;
class QPrinter;

namespace kvarvin {

// Everything that leaves the process or waits for a person goes through here, so that tests
// can answer it without a screen, a browser or a sound card.
class PlatformServices {
  public:
    virtual ~PlatformServices() = default;

    // A modal information box with one OK button, its top-left corner at `topLeft` (screen).
    virtual void showInformation(const QString& text, QPoint topLeft) = 0;
    // The error box that every handler reports its failure in.
    virtual void showError(const QString& text) = 0;
    // Hands a web address to the browser; failures are ignored.
    virtual void openAddress(const QString& address) = 0;
    // Plays the click sound and returns when it has finished. Throws Error("Cannot read
    // MyWave") when the sound cannot be loaded.
    virtual void click() = 0;
    // The local time written into reports.
    virtual std::time_t now() = 0;

    // Printing: the report engine's dialogs.
    // "Output Options" for `printer` (copies, collation, duplex, the printer or a file,
    // printer setup) with a "Report Preview" whose pages `paint` draws. False when cancelled.
    virtual bool choosePrintOutput(QPrinter& printer,
                                   const std::function<void(QPrinter&)>& paint) = 0;
    // "Report Status": shows the engine's progress text; an empty text closes it.
    virtual void showPrintStatus(const QString& text) = 0;
    // Content from the maker's server.
    // Refreshes the drawing window's content files in the data folder, waiting a bounded
    // time; false when a file could not be fetched (the files fetched before it stay new).
    virtual bool refreshContent(const std::filesystem::path& folder) = 0;
    // Fetches the web panel's page without waiting: `shown` gets its HTML, or a local notice
    // when it cannot be fetched, later; nothing comes once `receiver` is gone.
    virtual void fetchWebPanelPage(QObject* receiver,
                                   std::function<void(const QString& html)> shown) = 0;

    // Standard error, for a failure nobody may be there to see (a save at logout).
    virtual void writeStandardError(const QString& text) {
        std::fprintf(stderr, "kvarvin: %s\n", text.toUtf8().constData());
        std::fflush(stderr);
    }
    // Getting ready while nothing waits
    // Makes the click sound ready to play (its library loaded, the sound decoded), so that
    // the first click costs no more than the others. A failure waits for click() to report it.
    virtual void prepareClick() {}

    // Save-file dialog.
    // Asks where to save a file, offering one filter ("JPEG Image File (*.jpg)"); an empty
    // text when the user cancels.
    virtual QString askSaveFileName(const QString& title, const QString& filter) = 0;
};

// Runs a handler body; whatever it throws is shown in the error box instead of reaching the
// event loop. Returns false when the body failed.
template <class Body>
bool runHandler(PlatformServices& platform, Body&& body) {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const std::exception& e) {
        platform.showError(QString::fromUtf8(e.what()));
    } catch (...) {
        platform.showError(QStringLiteral("Непредвиденная ошибка."));
    }
    return false;
}

}  // namespace kvarvin
