#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

namespace kvarvin {

class SoundOutput;

// The click sound held in the program's resources as a 16-bit PCM WAVE.
class ClickSound {
  public:
    explicit ClickSound(QString resource = QStringLiteral(":/XPMC"));
    ~ClickSound();

    // Plays the sound to its end (about 49 ms). Without a sound server it returns at once.
    // Throws Error("Cannot read MyWave") when the resource is missing or not a PCM WAVE.
    void play();

    // The sound's samples after checking the WAVE header; throws like play().
    QByteArray pcmSamples() const;

  private:
    QString resource_;
    std::unique_ptr<SoundOutput> output_;
};

}  // namespace kvarvin
