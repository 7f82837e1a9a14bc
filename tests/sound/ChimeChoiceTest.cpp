// The chime the options choose, through the program's player, against a real, private
// sound server: an own bell, a sound of the sound theme, the settings folder's file,
// each at the chosen volume.

#include "app/ChimeSoundPlayer.h"
#include "core/ChimeOptions.h"
#include "platform/sound/OwnBells.h"
#include "tests/sound/ChimeSoundFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace velmora {
namespace {

using test::ChimeSoundTest;
using test::Heard;
using test::kAudible;
using test::kWindow;
using test::MakeTone;
using test::WaitUntil;

ChimeOptions Choice(SoundSource source, std::string name, int volumePercent) {
    ChimeOptions options;
    options.soundSource = source;
    options.soundName = std::move(name);
    options.volumePercent = volumePercent;
    return options;
}

class ChimeChoiceTest : public ChimeSoundTest {
protected:
    // Plays, waits until the sound has ended and measures it: how long it was
    // heard, and the median level of the windows it was heard in.
    struct Measured {
        Heard heard;
        double level = 0.0;
    };
    template <class Play>
    Measured PlayAndMeasure(const Play& play) {
        const std::size_t mark = Mark();
        play();
        Measured measured;
        measured.heard = WaitForSoundToEnd(mark);
        const std::vector<double> levels = m_recorder->WindowLevels(kWindow);
        std::vector<double> audible;
        for (std::size_t i = mark; i < levels.size(); ++i) {
            if (levels[i] > kAudible) {
                audible.push_back(levels[i]);
            }
        }
        if (!audible.empty()) {
            std::nth_element(audible.begin(), audible.begin() + static_cast<std::ptrdiff_t>(audible.size() / 2),
                             audible.end());
            measured.level = audible[audible.size() / 2];
        }
        return measured;
    }

    ChimeSoundPlayer m_player{OwnBellsFolder(VELMORA_BUILD_PROGRAM_DIR)};
};

// Each bell of ours is heard as itself: longer than the sound theme's bell
// (0.14 s), which stands in for a bell whose file is missing.
TEST_F(ChimeChoiceTest, OwnBellsPlay) {
    for (const OwnBell& bell : OwnBells()) {
        SCOPED_TRACE(bell.name);
        const Measured measured = PlayAndMeasure([&] { m_player.PlayChoice(Choice(SoundSource::OwnBell, bell.name, 100)); });
        std::printf("[ measured ] %s: heard %.2f s, level %.4f\n", bell.name, measured.heard.Seconds(), measured.level);
        EXPECT_GE(measured.heard.Seconds(), 0.45) << "the bell was not heard as itself";
        EXPECT_LE(measured.heard.Seconds(), 3.5);
    }
    const Measured unknown =
        PlayAndMeasure([&] { m_player.PlayChoice(Choice(SoundSource::OwnBell, "no-such-bell", 100)); });
    std::printf("[ measured ] the theme's bell instead: heard %.2f s\n", unknown.heard.Seconds());
    EXPECT_GT(unknown.heard.audibleWindows, 0) << "an unknown bell must ring the theme's bell";
    EXPECT_LE(unknown.heard.Seconds(), 0.35);
}

// "complete" of the freedesktop theme lasts about a second; a name no theme has
// rings the short bell.
TEST_F(ChimeChoiceTest, ThemeSoundsPlay) {
    const Measured complete =
        PlayAndMeasure([&] { m_player.PlayChoice(Choice(SoundSource::ThemeSound, "complete", 100)); });
    EXPECT_GE(complete.heard.Seconds(), 0.6) << "the theme's \"complete\" was not heard";
    EXPECT_LE(complete.heard.Seconds(), 2.0);

    const Measured unknown =
        PlayAndMeasure([&] { m_player.PlayChoice(Choice(SoundSource::ThemeSound, "no-such-sound", 100)); });
    EXPECT_GT(unknown.heard.audibleWindows, 0) << "an unknown theme sound must ring the bell";
    EXPECT_LE(unknown.heard.Seconds(), 0.5);
}

// The settings folder's file at 100 % is as loud as the chime without a volume,
// at 50 % about an eighth of that (-18 dB, the cubic curve), lower still at 25 %.
TEST_F(ChimeChoiceTest, VolumeScalesTheLoudness) {
    MakeTone((m_work / "Chime_Sound").string(), 1.0, 440, "wav");
    const auto atVolume = [&](int percent) {
        return PlayAndMeasure([&] { m_player.PlayChoice(Choice(SoundSource::SettingsFolder, "", percent)); });
    };
    const Measured plain = PlayAndMeasure([&] { m_player.Play("Chime_Sound"); });
    const Measured full = atVolume(100);
    const Measured half = atVolume(50);
    const Measured quarter = atVolume(25);
    std::printf("[ measured ] levels: plain %.4f, 100 %% %.4f, 50 %% %.4f, 25 %% %.4f\n", plain.level, full.level,
                half.level, quarter.level);
    ASSERT_GT(plain.level, 0.0);
    ASSERT_GT(half.level, 0.0) << "nothing heard at 50 %";
    EXPECT_NEAR(full.level / plain.level, 1.0, 0.03) << "100 % must be the file's own loudness";
    EXPECT_NEAR(half.level / full.level, 0.125, 0.03);
    EXPECT_LT(quarter.level, half.level * 0.5);
    EXPECT_GE(half.heard.Seconds(), 0.7) << "the whole file plays at 50 %";
}

// At 0 % nothing is played, not even the bell, and a chime still playing stops.
// A marker of 0.3 s from a second player shows the recording went on meanwhile.
TEST_F(ChimeChoiceTest, ZeroPercentIsSilence) {
    MakeTone((m_work / "Chime_Sound").string(), 3.0, 440, "wav");
    MakeTone((m_work / "Marker").string(), 0.3, 880, "wav");
    ChimeSoundPlayer marker{OwnBellsFolder(VELMORA_BUILD_PROGRAM_DIR)};
    const Measured silent = PlayAndMeasure([&] {
        m_player.PlayChoice(Choice(SoundSource::SettingsFolder, "", 0));
        m_player.PlayChoice(Choice(SoundSource::ThemeSound, "complete", 0));
        m_player.PlayChoice(Choice(SoundSource::OwnBell, "low-gong", 0));
        m_player.PlayChoice(Choice(SoundSource::OwnBell, "no-such-bell", 0));
        marker.Play("Marker");
    });
    EXPECT_LE(silent.heard.Seconds(), 0.6) << "something besides the marker was heard at 0 %";

    const std::size_t mark = Mark();
    m_player.PlayChoice(Choice(SoundSource::SettingsFolder, "", 100));
    ASSERT_TRUE(WaitUntil([&] { return HeardSince(mark).audibleWindows >= 4; })) << "the chime was not heard";
    m_player.PlayChoice(Choice(SoundSource::SettingsFolder, "", 0));
    EXPECT_LT(WaitForSoundToEnd(mark).Seconds(), 2.5) << "0 % did not stop the chime still playing";
}

}  // namespace
}  // namespace velmora
