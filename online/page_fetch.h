#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

#include "online/bounded_get.h"

namespace kvarvin {

// What the web panel shows in place of a page it could not fetch.
inline const QString kPageUnavailableNotice =
    QStringLiteral("<p style=\"font-size:8pt;\">Страница сайта сейчас недоступна.</p>");

// Fetches a web page for an embedded view, bounded like the content refresh, without waiting:
// `shown` is called once, later, from the event loop, with the page as HTML text, or with
// kPageUnavailableNotice when there is no address or the page cannot be fetched. Nothing is
// called once `receiver` is gone; the request ends with it.
void FetchPage(const std::optional<QUrl>& address, QObject* receiver,
               std::function<void(const QString& html)> shown, const FetchLimits& limits = {});

// The page's text: the charset of the Content-Type header, else of the page's own meta tag,
// else UTF-8; windows-1251 and UTF-8 are read as such, anything else as Latin-1.
QString PageText(const QByteArray& body, const QByteArray& contentType);

}  // namespace kvarvin
