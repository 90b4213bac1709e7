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

    // Loads the sound library, connects to the sound server and decodes the sound, which
    // play() would otherwise do the first time. Never throws: a sound that cannot be read is
    // reported by play().
    void prepare() noexcept;

    // The sound's samples after checking the WAVE header; throws like play().
    QByteArray pcmSamples() const;

  private:
    QString resource_;
    QByteArray samples_;  // decoded once; empty until then
    std::unique_ptr<SoundOutput> output_;
};

}  // namespace kvarvin
