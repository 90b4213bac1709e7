#include "gui/click_sound.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/error.h"

namespace kvarvin {
namespace {

TEST(ClickSound, ResourceIsTheDesignedPcmWave) {
    QFile wave(QStringLiteral(":/XPMC"));
    ASSERT_TRUE(wave.open(QIODevice::ReadOnly));
    EXPECT_EQ(wave.size(), 2202);
    const QByteArray samples = ClickSound().pcmSamples();
    EXPECT_EQ(samples.size(), 2158);  // 1079 samples of 16 bits
}

TEST(ClickSound, MissingResourceCannotBeRead) {
    // Getting ready at start never fails; the click that wants the sound reports it, each time.
    ClickSound missing(QStringLiteral(":/no-such-sound"));
    EXPECT_NO_THROW(missing.prepare());
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            missing.play();
            FAIL() << "played a missing sound";
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), "Cannot read MyWave");
        }
    }
}

// Decoded once: a sound read before the resource went away keeps playing.
TEST(ClickSound, PreparedSoundIsDecodedOnce) {
    const QString path = QDir::temp().filePath(QStringLiteral("kvarvin-click-once.wav"));
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/XPMC"), path));
    ClickSound click(path);
    click.prepare();
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_NO_THROW(click.play());
    EXPECT_NO_THROW(click.play());
    EXPECT_THROW(ClickSound(path).play(), Error);
}

TEST(ClickSound, PlaysWithOrWithoutASoundCard) {
    ClickSound click;
    EXPECT_NO_THROW(click.play());
    EXPECT_NO_THROW(click.play());
}

}  // namespace
}  // namespace kvarvin
