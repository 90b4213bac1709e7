#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/error.h"
#include "gui/platform_services.h"

namespace kvarvin {

// Answers every platform request at once and remembers it, so tests see what a user would
// have seen without a screen, a browser or a sound card.
class RecordingPlatform : public PlatformServices {
  public:
    struct Information {
        QString text;
        QPoint place;
    };

    void showInformation(const QString& text, QPoint topLeft) override {
        informations.push_back({text, topLeft});
    }
    void showError(const QString& text) override { errors.push_back(text); }
    void openAddress(const QString& address) override { addresses.push_back(address); }
    void click() override {
        if (soundMissing)
            throw Error("Cannot read MyWave");
        ++clicks;
    }

    std::time_t now() override { return clock; }

    std::vector<Information> informations;
    QStringList errors;
    QStringList addresses;
    int clicks = 0;
    bool soundMissing = false;
    std::time_t clock = 1679051109;  // 17.03.2023 11:05:09 UTC
};

}  // namespace kvarvin
