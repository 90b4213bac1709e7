#include "gui/remote_page_view.h"

#include "gui/platform_services.h"

namespace kvarvin {

RemotePageView::RemotePageView(PlatformServices& platform, QWidget* parent)
    : QTextBrowser(parent), platform_(platform) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { platform_.openAddress(link.toString()); });
}

void RemotePageView::showWebPanelPage() {
    platform_.fetchWebPanelPage(this, [this](const QString& html) { setHtml(html); });
}

QVariant RemotePageView::loadResource(int, const QUrl&) {
    // Empty rather than nothing: on nothing the document would read the file itself.
    return QByteArray();
}

}  // namespace kvarvin
