#pragma once

#include <QTextBrowser>

namespace kvarvin {

class PlatformServices;

// A small view for a page that came from the web. The page may name any file: the view never
// reads one (a page naming /dev/zero as a picture would otherwise hang the window), and a
// link clicked in it goes to the browser, which takes only web addresses.
class RemotePageView : public QTextBrowser {
  public:
    RemotePageView(PlatformServices& platform, QWidget* parent = nullptr);

    // Asks for the web panel's page and shows it when it comes (a local notice when it
    // cannot be fetched); a view gone by then gets nothing.
    void showWebPanelPage();

  protected:
    QVariant loadResource(int type, const QUrl& name) override;

  private:
    PlatformServices& platform_;
};

}  // namespace kvarvin
