#pragma once

#include "gui/click_sound.h"
#include "gui/platform_services.h"

namespace kvarvin {

// The real services: Qt message boxes, the desktop's browser and the sound card.
class QtPlatformServices : public PlatformServices {
  public:
    void showInformation(const QString& text, QPoint topLeft) override;
    void showError(const QString& text) override;
    void openAddress(const QString& address) override;
    void click() override;
    std::time_t now() override { return std::time(nullptr); }

    // Content from the maker's server, or from the one KVARVIN_CONTENT_URL names.
    bool refreshContent(const std::filesystem::path& folder) override;
    void fetchWebPanelPage(QObject* receiver,
                           std::function<void(const QString& html)> shown) override;

  private:
    ClickSound clickSound_;
};

}  // namespace kvarvin
