/*
 * Refreshes the content files one after another from a server folder, each through a bounded GET
 * into a save file that replaces the local file only when the whole body arrived. One deadline
 * covers all files, and each file's limits are cut to the time left. Each fetch runs a local event
 * loop until its request reports.
 */
#include "online/content_refresh.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QSaveFile>
#include <algorithm>

#include "core/file_io.h"

namespace kvarvin {
namespace {

// One file: its body goes to a temporary file beside it, which replaces it only on success.
bool refreshFile(QNetworkAccessManager& network, const QUrl& address, const QString& localFile,
                 const FetchLimits& limits) {
    QSaveFile file(localFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    bool ok = false;
    QEventLoop loop;
    BoundedGet get(network, address, file, limits);
    // The loop ends on the request's single finished report, and ok carries its outcome out.
    QObject::connect(&get, &BoundedGet::finished, &loop, [&](bool result) {
        ok = result;
        loop.quit();
    });
    loop.exec();
    if (!ok) {
        // Discards the temporary file, so the old file stays as it was.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace

bool RefreshContent(const QUrl& serverFolder, const std::filesystem::path& dataFolder,
                    const RefreshLimits& limits) {
    const QDeadlineTimer deadline(limits.whole);
    const QDir folder(
        QString::fromStdString(utf8FileName(dataFolder / kContentFolderName).string()));
    if (!folder.mkpath(QStringLiteral(".")))
        return false;

    QNetworkAccessManager network;  // its cookie jar keeps what the server sets for the run
    network.setProxy(QNetworkProxy::NoProxy);
    for (const char* name : kContentFiles) {
        const auto left = std::chrono::milliseconds(deadline.remainingTime());
        if (left <= std::chrono::milliseconds::zero())
            return false;
        FetchLimits fileLimits = limits.file;
        // With 700 ms left, a connect limit of 1500 ms becomes 700 ms, so no file outlasts the
        // whole deadline.
        fileLimits.connect = std::min(fileLimits.connect, left);
        fileLimits.transfer = std::min(fileLimits.transfer, left);
        const QString fileName = QString::fromLatin1(name);
        if (!refreshFile(network, serverFolder.resolved(QUrl(fileName)), folder.filePath(fileName),
                         fileLimits))
            return false;
    }
    return true;
}

}  // namespace kvarvin
