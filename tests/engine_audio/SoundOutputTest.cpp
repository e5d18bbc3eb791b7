/*
 * Checks the samples the audio engine actually sends out, by pulling stereo 16-bit frames from a
 * recording output and comparing them with known input. Test tunes are written as wave files at
 * the mixing rate, so they should come back sample for sample unless volume, mixing or clipping
 * changes them. Decoding is also tested directly, both whole and in pieces, including conversion
 * from other rates and from mono. What is heard advances with the output's play calls, while the
 * reported effect state follows the fake clock, so a test that needs both must move both.
 */
#include "support/FakeClock.h"
#include "support/LogCapture.h"
#include "support/PackageRoot.h"
#include "support/RecordingSoundOutput.h"
#include "support/SoundFiles.h"
#include "support/TempDir.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/io/FileUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

using engine::AudioEngine;
using engine::PcmFormat;
using engine::PcmSamples;
using Loop = engine::AudioEngine::Loop;
using PlayState = engine::AudioEngine::PlayState;

namespace {

// Tests derive frame positions from this rate: at 44100, kRate / 10 is frame 4410, the end of a
// sound of 0.1 s.
constexpr int kRate = PcmFormat::kRate;

// `seconds` of one stereo frame repeated, at the mixing rate.
std::vector<std::int16_t> steady(double seconds, std::int16_t left, std::int16_t right)
{
    std::vector<std::int16_t> samples;
    // Rounding to the nearest frame keeps a small floating-point error in the product from costing
    // a frame.
    for (long i = 0; i < std::lround(seconds * kRate); ++i) samples.insert(samples.end(), {left, right});
    return samples;
}

// Stereo frames counting up (left) and down (right), so where a tune is can be read off a frame.
std::vector<std::int16_t> ramp(std::size_t frames)
{
    std::vector<std::int16_t> samples;
    for (std::size_t i = 0; i < frames; ++i) {
        // The wrap at 30000 keeps both the value and its negative within 16 bits. Frame 30000
        // reads 0 again, so a value identifies a frame only within one such stretch.
        const auto value = static_cast<std::int16_t>(i % 30000);
        samples.insert(samples.end(), {value, static_cast<std::int16_t>(-value)});
    }
    return samples;
}

// An empty buffer also counts as silent, so the result means something only when samples were
// really delivered.
bool silent(const PcmSamples& samples)
{
    return std::all_of(samples.begin(), samples.end(), [](std::int16_t sample) { return sample == 0; });
}

// The frame at `index` of what was heard.
std::pair<int, int> frameAt(const PcmSamples& samples, std::size_t index)
{
    // Indexes count frames, not samples: frame 5 is samples 10 and 11. There is no bounds check,
    // so the caller must have played far enough.
    return {samples[index * 2], samples[index * 2 + 1]};
}

class SoundOutputTest : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::instance().setResourceRoot(m_dir.path()); }
    // Runs before the members are destroyed, so the engine is gone while the output, log capture
    // and clock still exist.
    void TearDown() override { AudioEngine::end(); }

    void write(const std::string& name, const std::string& bytes)
    {
        const std::string path = m_dir.file(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Takes interleaved left and right samples. Because the file is already stereo at kRate, no
    // resampling blurs the comparison with what is heard.
    void writeWave(const std::string& name, const std::vector<std::int16_t>& stereo)
    {
        write(name, testsupport::pcmWaveFile(kRate, 2, stereo));
    }

    testsupport::TempDir m_dir;
    testsupport::FakeClock m_clock;
    testsupport::LogCapture m_log;
    testsupport::RecordingSoundOutput m_output;
};

TEST_F(SoundOutputTest, EveryPackageSoundDecodesToTheMixingFormatAtItsFullLength)
{
    // The package's tunes are 23040 frames of 44100 Hz stereo MP3, its effects 1600 frames of
    // 8000 Hz mono WAV, which make 8820 frames at the mixing rate.
    const std::map<std::string, std::size_t> expectedFrames = {
        {"arena_background.mp3", 23040}, {"battle_background.mp3", 23040}, {"login_background.mp3", 23040},
        {"main_background.mp3", 23040}, {"equip_enhance_effect.wav", 8820}, {"equip_upgrade_effect.wav", 8820},
        {"hit_1.wav", 8820}, {"return_effect.wav", 8820}, {"skill_2.wav", 8820}, {"synthesis_effect.wav", 8820},
        {"task_completed_effect.wav", 8820}, {"touch_effect.wav", 8820}, {"upgrade_effect.wav", 8820},
        {"wine_effect.wav", 8820},
    };
    const std::filesystem::path folder = std::filesystem::path(testsupport::packageRoot()) / "Audio";
    std::size_t seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        // Together with the final comparison of seen, this makes the table and the folder match
        // both ways: an unlisted file stops the test here, and a listed file that is missing
        // leaves the count short.
        ASSERT_EQ(1u, expectedFrames.count(name)) << "a package sound this test does not know";
        ++seen;
        // The table holds frames while the decoder returns samples, two for each frame.
        EXPECT_EQ(expectedFrames.at(name) * 2, engine::SoundDecoder::decodeWhole(entry.path().string()).size());

        // Streamed in pieces of any size, the same frames come.
        const auto decoder = engine::SoundDecoder::open(entry.path().string());
        ASSERT_TRUE(decoder);
        std::vector<std::int16_t> piece(1000 * 2);
        std::size_t streamed = 0;
        // Starting got at 1 only lets the loop begin. Each read's count is added after the read,
        // and a read of 0 frames marks the end and adds nothing.
        for (std::size_t got = 1; got > 0; streamed += got) got = decoder->read(piece.data(), 1000);
        EXPECT_EQ(expectedFrames.at(name), streamed);
    }
    EXPECT_EQ(expectedFrames.size(), seen);
    // Decoding good files must not log any audio complaint.
    EXPECT_EQ(0u, m_log.countMentions("audio:"));
}

TEST_F(SoundOutputTest, MonoIsSpreadToBothSidesAndOtherRatesAreInterpolated)
{
    // 22050 Hz doubles: each source frame, then the midpoint to the next; the last one held.
    write("Audio/ramp.wav", testsupport::pcmWaveFile(22050, 1, {0, 1000, 3000, -3000}));
    // The decoder takes a full path here, unlike the engine's play calls, which take names
    // relative to the resource root.
    const PcmSamples decoded = engine::SoundDecoder::decodeWhole(m_dir.file("Audio/ramp.wav"));
    const PcmSamples expected = {0, 0, 500, 500, 1000, 1000, 2000, 2000, 3000, 3000, 0, 0, -3000, -3000, -3000, -3000};
    EXPECT_EQ(expected, decoded);

    // 8000 Hz to 44100 Hz: ceil(N * 44100 / 8000) frames, rising steadily between source frames.
    write("Audio/slow.wav", testsupport::pcmWaveFile(8000, 2, {0, 0, 8000, -8000, 8000, -8000}));
    const PcmSamples slow = engine::SoundDecoder::decodeWhole(m_dir.file("Audio/slow.wav"));
    // Three source frames give 3 * 44100 / 8000 = 16.5, rounded up to 17. Frame 16 falls at source
    // position 2.9, past the last source frame, so that frame's value is held.
    ASSERT_EQ(17u * 2, slow.size());
    EXPECT_EQ(std::make_pair(0, 0), frameAt(slow, 0));
    EXPECT_EQ(std::make_pair(1451, -1451), frameAt(slow, 1)); // 8000 * 8000 / 44100, truncated
    EXPECT_EQ(std::make_pair(8000, -8000), frameAt(slow, 16));
}

TEST_F(SoundOutputTest, TheTunePlaysAloneStreamedAndLoopsWhereAsked)
{
    // Five seconds, longer than what the mixer decodes ahead, so it is streamed while it plays.
    const std::vector<std::int16_t> tune = ramp(5 * kRate);
    writeWave("Audio/tune.wav", tune);
    AudioEngine& audio = AudioEngine::instance();
    audio.playBackgroundMusic("Audio/tune.wav", Loop::Forever);

    const PcmSamples first = m_output.play(5.0);
    // Compares the whole five seconds, so a frame lost or repeated where one streamed piece meets
    // the next would show.
    EXPECT_EQ(tune, first);
    const PcmSamples again = m_output.play(1.0);
    EXPECT_TRUE(std::equal(again.begin(), again.end(), tune.begin())) << "a looping tune starts over";

    // Starting the same file again begins at its first frame, so five seconds use it up exactly
    // and the sixth must be silent.
    audio.playBackgroundMusic("Audio/tune.wav", Loop::Once);
    m_output.play(5.0);
    EXPECT_TRUE(silent(m_output.play(1.0))) << "a tune played once ends";
    audio.stopBackgroundMusic();
    EXPECT_TRUE(silent(m_output.play(0.1)));
}

TEST_F(SoundOutputTest, MusicAndTwoEffectsAddUpAndClipInsteadOfWrapping)
{
    writeWave("Audio/tune.wav", steady(1.0, 20000, -20000));
    // The effects last 0.1 s and 0.2 s, so the 0.3 s played below passes through three mixes: both
    // effects, the longer one alone, then the tune alone.
    writeWave("Audio/loud.wav", steady(0.1, 10000, -10000));
    writeWave("Audio/louder.wav", steady(0.2, 5000, -15000));
    AudioEngine& audio = AudioEngine::instance();
    audio.playBackgroundMusic("Audio/tune.wav", Loop::Forever);
    EXPECT_EQ(std::make_pair(20000, -20000), frameAt(m_output.play(0.1), 0));

    audio.playEffect("Audio/loud.wav");
    audio.playEffect("Audio/louder.wav");
    const PcmSamples together = m_output.play(0.3);
    // Left adds up to 20000 + 10000 + 5000 = 35000 and right to -20000 - 10000 - 15000 = -45000;
    // both are held at the 16-bit limits. Wrapping instead would flip the sign and be heard as a
    // loud crack.
    EXPECT_EQ(std::make_pair(32767, -32768), frameAt(together, 0));
    // Left is now 20000 + 5000 and fits, while right is still -35000 and clips. Reading five
    // frames past the boundary keeps the check clear of the exact end of the effect.
    EXPECT_EQ(std::make_pair(25000, -32768), frameAt(together, kRate / 10 + 5)); // the first effect ended
    EXPECT_EQ(std::make_pair(20000, -20000), frameAt(together, kRate / 5 + 5));  // both ended

    // Below the limits, the sum is exact.
    audio.setBackgroundMusicVolume(0.25f);
    audio.playEffect("Audio/loud.wav");
    // The tune at a quarter volume gives 5000, and the effect at full volume adds 10000.
    EXPECT_EQ(std::make_pair(15000, -15000), frameAt(m_output.play(0.05), 0));
}

TEST_F(SoundOutputTest, VolumeZeroIsSilentAndVolumesScale)
{
    writeWave("Audio/tune.wav", steady(1.0, 8000, -8000));
    writeWave("Audio/effect.wav", steady(1.0, 4000, -4000));
    AudioEngine& audio = AudioEngine::instance();
    audio.playBackgroundMusic("Audio/tune.wav", Loop::Forever);
    audio.setBackgroundMusicVolume(0.0f);
    audio.setEffectsVolume(0.0f);
    // The effect lasts 1.0 s and only 0.7 s is played in total, so it is still sounding in the
    // later checks. Volume changes therefore act on sounds already playing, and a sound at volume
    // 0 still moves on.
    audio.playEffect("Audio/effect.wav");
    EXPECT_TRUE(silent(m_output.play(0.5)));

    audio.setBackgroundMusicVolume(0.5f);
    audio.setEffectsVolume(0.5f);
    // Half of 8000 plus half of 4000. With the effects then muted, the tune's 4000 remains.
    EXPECT_EQ(std::make_pair(6000, -6000), frameAt(m_output.play(0.1), 0));
    audio.setEffectsVolume(0.0f);
    EXPECT_EQ(std::make_pair(4000, -4000), frameAt(m_output.play(0.1), 0));
}

TEST_F(SoundOutputTest, APausedTuneIsSilentUntilItResumesWhereItStopped)
{
    const std::vector<std::int16_t> tune = ramp(kRate);
    writeWave("Audio/tune.wav", tune);
    writeWave("Audio/effect.wav", steady(0.5, 1000, 1000));
    AudioEngine& audio = AudioEngine::instance();
    audio.playBackgroundMusic("Audio/tune.wav", Loop::Forever);
    m_output.play(0.25);
    audio.pauseBackgroundMusic();
    EXPECT_TRUE(silent(m_output.play(0.5)));

    audio.resumeBackgroundMusic();
    const PcmSamples resumed = m_output.play(0.1);
    // A quarter of a second is frame 11025, so the first frame after resuming must be 11025 and
    // -11025. The half second of silence must not have used up any of the tune.
    EXPECT_EQ(std::make_pair(int(tune[kRate / 4 * 2]), int(tune[kRate / 4 * 2 + 1])), frameAt(resumed, 0));

    // Paused effects hold too; the tune goes on under them.
    audio.stopBackgroundMusic();
    const unsigned int effect = audio.playEffect("Audio/effect.wav");
    audio.pauseAllEffects();
    EXPECT_TRUE(silent(m_output.play(0.2)));
    EXPECT_EQ(PlayState::Paused, audio.getEffectState(effect));
}

TEST_F(SoundOutputTest, AnEffectThatEndsIsSilentAndItsIdReportsStopped)
{
    writeWave("Audio/blip.wav", steady(0.1, 3000, 3000));
    AudioEngine& audio = AudioEngine::instance();
    const unsigned int blip = audio.playEffect("Audio/blip.wav");
    const PcmSamples heard = m_output.play(0.2);
    // Playing the output does not by itself settle the reported state, so the clock is moved by
    // the same 0.2 s before the id is queried.
    m_clock.advanceSeconds(0.2);
    // Frame 4409 is the last one of the 4410 in the blip. Everything from sample 8820 on must be
    // zero.
    EXPECT_EQ(std::make_pair(3000, 3000), frameAt(heard, kRate / 10 - 1));
    EXPECT_TRUE(silent(PcmSamples(heard.begin() + kRate / 10 * 2, heard.end())));
    EXPECT_EQ(PlayState::Stopped, audio.getEffectState(blip));

    // Stopped before its end, an effect falls silent at once.
    const unsigned int stopped = audio.playEffect("Audio/blip.wav");
    audio.stopEffect(stopped);
    EXPECT_TRUE(silent(m_output.play(0.1)));
}

TEST_F(SoundOutputTest, MissingAndBadFilesAreLoggedAndPlayNothingWhileTheGameGoesOn)
{
    std::ifstream package(std::string(testsupport::packageRoot()) + "/Audio/main_background.mp3", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string tune((std::istreambuf_iterator<char>(package)), std::istreambuf_iterator<char>());
    std::string sixChannels = testsupport::pcmWaveFile(kRate, 6, std::vector<std::int16_t>(6000, 9000));
    std::string unknownCodec = testsupport::pcmWaveFile(kRate, 1, std::vector<std::int16_t>(6000, 9000));
    // The tag sits at byte 20, after the 12-byte RIFF header and the 8-byte header of the format
    // chunk. It is stored low byte first, so these two bytes read as 0x1234.
    unknownCodec[20] = 0x34; // the format tag of a codec no decoder knows
    unknownCodec[21] = 0x12;
    write("Audio/garbage.mp3", "ID3 nothing an MP3 decoder reads");
    write("Audio/cut.mp3", tune.substr(0, 300));
    write("Audio/six.wav", sixChannels);
    write("Audio/codec.wav", unknownCodec);

    AudioEngine& audio = AudioEngine::instance();
    // A file that is absent is refused outright: no id and no sound. Files that exist but cannot
    // be decoded are handled differently, as the loop below checks.
    EXPECT_EQ(0u, audio.playEffect("Audio/absent.wav"));
    audio.playBackgroundMusic("Audio/absent.mp3", Loop::Forever);
    EXPECT_TRUE(silent(m_output.play(0.1)));
    EXPECT_TRUE(m_log.mentioned("Audio/absent.wav"));
    EXPECT_TRUE(m_log.mentioned("Audio/absent.mp3"));

    for (const char* bad : {"Audio/garbage.mp3", "Audio/cut.mp3", "Audio/six.wav", "Audio/codec.wav"}) {
        SCOPED_TRACE(bad);
        // What is tracked stays as for any file that is there; only nothing is heard.
        audio.playBackgroundMusic(bad, Loop::Forever);
        const unsigned int effect = audio.playEffect(bad);
        EXPECT_TRUE(audio.isBackgroundMusicPlaying());
        EXPECT_NE(0u, effect);
        EXPECT_TRUE(silent(m_output.play(0.1)));
        // One tune and one effect were started from this file, and the log names its full path
        // twice.
        EXPECT_EQ(2u, m_log.countMentions(m_dir.file(bad)));
    }

    // A good file still plays after the bad ones.
    writeWave("Audio/tune.wav", steady(1.0, 100, 100));
    audio.playBackgroundMusic("Audio/tune.wav", Loop::Forever);
    // Exactly 100 also shows that the undecodable effects started above add nothing to the mix.
    EXPECT_EQ(std::make_pair(100, 100), frameAt(m_output.play(0.1), 0));
}

} // namespace
