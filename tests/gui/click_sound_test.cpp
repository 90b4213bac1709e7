#include "gui/click_sound.h"

#include <gtest/gtest.h>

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
    ClickSound missing(QStringLiteral(":/no-such-sound"));
    try {
        missing.play();
        FAIL() << "played a missing sound";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Cannot read MyWave");
    }
}

TEST(ClickSound, PlaysWithOrWithoutASoundCard) {
    ClickSound click;
    EXPECT_NO_THROW(click.play());
    EXPECT_NO_THROW(click.play());
}

}  // namespace
}  // namespace kvarvin
