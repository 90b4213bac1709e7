#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// Every address the program talks to or hands to the browser, in one place.
namespace kvarvin::addresses {

// The folder on the content server that holds the drawing window's content files.
inline const QString kContentServerFolder =
    QStringLiteral("http://www.kvarvin.ru/sap/ruredevazuz/");
// The page the drawing window's web panel shows.
inline const QString kWebPanelPage = QStringLiteral("http://www.kvarvin.ru/programma/statistika/");
// The page that the web panel takes from a content server given by the environment.
inline const QString kWebPanelPageOnMirror = QStringLiteral("panel.htm");

// Pages of the maker's site and chat opened by the link pictures.
inline const QString kHomePage =
    QStringLiteral("https://www.kvarvin.ru/programma/programma-dlya-gipsokartona/");
inline const QString kThanksPage =
    QStringLiteral("https://www.kvarvin.ru/programma/poblagodarit-za-raschet-gipsokartona/");
inline const QString kChat = QStringLiteral("https://t.me/kvarvin_chat");

// The variable that names another content server folder (a company mirror, a test server);
// set but empty, it keeps the program off the network.
inline constexpr const char* kContentAddressVariable = "KVARVIN_CONTENT_URL";

// The content server folder to refresh from, or nothing when the refresh is turned off.
std::optional<QUrl> contentServerFolder();
// The web panel's page, or nothing when the program keeps off the network.
std::optional<QUrl> webPanelPage();

// The same two, for the value of the variable (nullopt when it is not set).
std::optional<QUrl> contentServerFolder(const std::optional<QByteArray>& variable);
std::optional<QUrl> webPanelPage(const std::optional<QByteArray>& variable);

// Only these are ever fetched or handed to the browser: an http or https address with a host.
bool isWebAddress(const QUrl& address);
bool isWebAddress(const QString& address);

}  // namespace kvarvin::addresses
