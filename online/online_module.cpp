/*
 * Hands the network functions to a loader as one static table of function pointers, reached
 * through a single exported C function.
 */
#include "online/online_module.h"

#include <utility>

#include "online/content_refresh.h"
#include "online/page_fetch.h"

namespace kvarvin {
namespace {

bool refreshContent(const QUrl& serverFolder, const std::filesystem::path& dataFolder) {
    return RefreshContent(serverFolder, dataFolder);
}

void fetchPage(const std::optional<QUrl>& address, QObject* receiver,
               std::function<void(const QString& html)> shown) {
    FetchPage(address, receiver, std::move(shown));
}

// The table is static, so the pointer returned below stays valid while the module stays loaded.
const OnlineModule kModule{&refreshContent, &fetchPage};

}  // namespace
}  // namespace kvarvin

extern "C" __attribute__((visibility("default"))) const kvarvin::OnlineModule*
kvarvinOnlineModule() {
    return &kvarvin::kModule;
}
