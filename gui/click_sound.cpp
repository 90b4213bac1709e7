#include "gui/click_sound.h"

#include <dlfcn.h>
#include <pulse/simple.h>

#include <QFile>
#include <QtEndian>

#include "core/error.h"

namespace kvarvin {
namespace {

constexpr int kSampleRate = 22050;

[[noreturn]] void cannotRead() {
    throw Error("Cannot read MyWave");
}

}  // namespace

// A blocking connection to the desktop's sound server. The client library is opened once the
// main window is on the screen (or by the first click), so the start-up never waits for it,
// and a machine without it (or without a server) simply stays silent.
class SoundOutput {
  public:
    SoundOutput() {
        library_ = ::dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library_ == nullptr)
            return;
        newStream_ = reinterpret_cast<decltype(&pa_simple_new)>(::dlsym(library_, "pa_simple_new"));
        write_ = reinterpret_cast<decltype(&pa_simple_write)>(::dlsym(library_, "pa_simple_write"));
        drain_ = reinterpret_cast<decltype(&pa_simple_drain)>(::dlsym(library_, "pa_simple_drain"));
        free_ = reinterpret_cast<decltype(&pa_simple_free)>(::dlsym(library_, "pa_simple_free"));
    }
    ~SoundOutput() {
        if (stream_ != nullptr)
            free_(stream_);
        if (library_ != nullptr)
            ::dlclose(library_);
    }

    // Connects to the sound server unless connected; false when there is nowhere to play.
    bool connect() {
        if (!newStream_ || !write_ || !drain_ || !free_ || unavailable_)
            return false;
        if (stream_ == nullptr) {
            const pa_sample_spec spec{PA_SAMPLE_S16LE, kSampleRate, 1};
            stream_ = newStream_(nullptr, "Кварвин", PA_STREAM_PLAYBACK, nullptr, "click", &spec,
                                 nullptr, nullptr, nullptr);
            if (stream_ == nullptr) {
                unavailable_ = true;  // no server: stay silent for the rest of the run
                return false;
            }
        }
        return true;
    }

    // Returns after the samples have been played, or at once when there is nowhere to play.
    void playToEnd(const QByteArray& samples) {
        if (!connect())
            return;
        if (write_(stream_, samples.constData(), static_cast<size_t>(samples.size()), nullptr) <
                0 ||
            drain_(stream_, nullptr) < 0) {
            free_(stream_);  // the server went away; the next click connects again
            stream_ = nullptr;
        }
    }

  private:
    void* library_ = nullptr;
    pa_simple* stream_ = nullptr;
    bool unavailable_ = false;
    decltype(&pa_simple_new) newStream_ = nullptr;
    decltype(&pa_simple_write) write_ = nullptr;
    decltype(&pa_simple_drain) drain_ = nullptr;
    decltype(&pa_simple_free) free_ = nullptr;
};

ClickSound::ClickSound(QString resource) : resource_(std::move(resource)) {}
ClickSound::~ClickSound() = default;

QByteArray ClickSound::pcmSamples() const {
    QFile file(resource_);
    if (!file.open(QIODevice::ReadOnly))
        cannotRead();
    const QByteArray wav = file.readAll();
    if (wav.size() < 44 || !wav.startsWith("RIFF") || wav.mid(8, 8) != "WAVEfmt ")
        cannotRead();
    const auto* header = reinterpret_cast<const uchar*>(wav.constData());
    const bool pcmMono16 = qFromLittleEndian<quint16>(header + 20) == 1 &&
                           qFromLittleEndian<quint16>(header + 22) == 1 &&
                           qFromLittleEndian<quint32>(header + 24) == kSampleRate &&
                           qFromLittleEndian<quint16>(header + 34) == 16;
    const quint32 dataBytes = qFromLittleEndian<quint32>(header + 40);
    if (!pcmMono16 || wav.mid(36, 4) != "data" || dataBytes > quint32(wav.size() - 44)) {
        cannotRead();
    }
    return wav.mid(44, static_cast<qsizetype>(dataBytes));
}

void ClickSound::play() {
    if (samples_.isEmpty())
        samples_ = pcmSamples();
    if (!output_)
        output_ = std::make_unique<SoundOutput>();
    output_->playToEnd(samples_);
}

void ClickSound::prepare() noexcept {
    try {
        if (samples_.isEmpty())
            samples_ = pcmSamples();
    } catch (...) {
        // play() reads the sound again and reports what is wrong with it.
    }
    if (!output_)
        output_ = std::make_unique<SoundOutput>();
    output_->connect();
}

}  // namespace kvarvin
