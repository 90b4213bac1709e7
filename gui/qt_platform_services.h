#pragma once

#include <memory>

#include "gui/click_sound.h"
#include "gui/platform_services.h"

class QProgressDialog;

namespace kvarvin {

// The real services: Qt message boxes, the desktop's browser and the sound card.
class QtPlatformServices : public PlatformServices {
  public:
    QtPlatformServices();
    ~QtPlatformServices() override;
    void showInformation(const QString& text, QPoint topLeft) override;
    void showError(const QString& text) override;
    void openAddress(const QString& address) override;
    void click() override;
    std::time_t now() override { return std::time(nullptr); }

    // Printing: Qt's print dialog, a preview window and a progress box.
    bool choosePrintOutput(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override;
    void showPrintStatus(const QString& text) override;
    // Content from the maker's server, or from the one KVARVIN_CONTENT_URL names.
    bool refreshContent(const std::filesystem::path& folder) override;
    void fetchWebPanelPage(QObject* receiver,
                           std::function<void(const QString& html)> shown) override;
    // Getting ready while nothing waits
    void prepareClick() override;

    // Save-file dialog.
    QString askSaveFileName(const QString& title, const QString& filter) override;

  private:
    ClickSound clickSound_;
    std::unique_ptr<QProgressDialog> printStatus_;
};

}  // namespace kvarvin
