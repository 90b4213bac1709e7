/*
 * Checks two parts of the addresses module. First, the content folder and web panel page come from
 * an optional variable: an unset one gives the built-in address, and an empty or blank one turns
 * the address off. A set value replaces the server, with a trailing slash added to the folder and
 * panel.htm added for the panel. Second, isWebAddress is run over a table, where only http or
 * https addresses with a host pass, whatever the case of the scheme or the spaces around it.
 */
#include "online/addresses.h"

#include <gtest/gtest.h>

namespace kvarvin {
namespace {

using addresses::contentServerFolder;
using addresses::webPanelPage;

TEST(AddressesTest, TheVariableReplacesTheServerOrTurnsItOff) {
    EXPECT_EQ(contentServerFolder(std::nullopt), QUrl(addresses::kContentServerFolder));
    EXPECT_EQ(webPanelPage(std::nullopt), QUrl(addresses::kWebPanelPage));
    EXPECT_EQ(contentServerFolder(QByteArray()), std::nullopt);
    EXPECT_EQ(webPanelPage(QByteArray("  ")), std::nullopt);
    // A value without a trailing slash gains one.
    EXPECT_EQ(contentServerFolder(QByteArray("http://127.0.0.1:8080/mirror")),
              QUrl(QStringLiteral("http://127.0.0.1:8080/mirror/")));
    // Given a folder that ends in a slash, the panel page is that folder plus panel.htm.
    EXPECT_EQ(webPanelPage(QByteArray("http://127.0.0.1:8080/mirror/")),
              QUrl(QStringLiteral("http://127.0.0.1:8080/mirror/panel.htm")));
    // Each built-in address must pass isWebAddress itself.
    EXPECT_TRUE(addresses::isWebAddress(QUrl(addresses::kContentServerFolder)));
    for (const QString& page :
         {addresses::kHomePage, addresses::kThanksPage, addresses::kChat, addresses::kWebPanelPage})
        EXPECT_TRUE(addresses::isWebAddress(page)) << page.toStdString();
}

TEST(AddressesTest, OnlyHttpAndHttpsAddressesWithAHostAreWebAddresses) {
    const struct {
        const char* address;
        bool web;
    } cases[] = {
        {"http://www.example.org/page", true},
        {"HTTPS://www.example.org/", true},
        {"  https://t.me/chat  ", true},
        {"file:///etc/passwd", false},
        {"/etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"ftp://example.org/", false},
        {"http://", false},
        {"", false},
        {"smb://server/share", false},
    };
    // The address is streamed on failure, so the report names the row that broke.
    for (const auto& c : cases)
        EXPECT_EQ(addresses::isWebAddress(QString::fromLatin1(c.address)), c.web) << c.address;
}

}  // namespace
}  // namespace kvarvin
