#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <optional>

namespace kvarvin {

// The network side of the program, built as a module of its own (kOnlineModuleFile) beside
// the program or in its library folder, so that the network libraries are loaded only by a
// run that refreshes the content or shows the web panel.
struct OnlineModule {
    // RefreshContent with its usual limits.
    bool (*refreshContent)(const QUrl& serverFolder, const std::filesystem::path& dataFolder);
    // FetchPage with its usual limits.
    void (*fetchPage)(const std::optional<QUrl>& address, QObject* receiver,
                      std::function<void(const QString& html)> shown);
};

inline constexpr const char* kOnlineModuleFile = "libkvarvin-online.so";
// The module's one exported function; it returns the module's table.
inline constexpr const char* kOnlineModuleEntry = "kvarvinOnlineModule";
using OnlineModuleEntry = const OnlineModule* (*)();

}  // namespace kvarvin
