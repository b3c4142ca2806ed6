/*
 * Judges the synthesised music and its playback by the samples themselves: loudness, pitch, the
 * seam of the loop and the fades. synthesise() turns a Score into a Recording, and Playback hands
 * that out buffer by buffer through fill(), which listen() wraps. The last test runs the SDL sound
 * without a device and looks at its log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>

#include "platform/sound/playback.h"
#include "platform/sound/sdl_sound.h"

namespace plumwick {
namespace {

using Samples = std::vector<std::int16_t>;

// Relative to the 16-bit full scale: 32768 gives 0, 16384 about -6, and 0 minus infinity.
double decibels(double level) { return 20 * std::log10(level / 32768); }

// Takes the root mean square, so the span must not be empty.
double loudness(std::span<const std::int16_t> samples) {
    double energy = 0;
    for (const double sample : samples) energy += sample * sample;
    return decibels(std::sqrt(energy / static_cast<double>(samples.size())));
}

// Runs over the length of a, so b must be at least as long.
int largestDifference(std::span<const std::int16_t> a, std::span<const std::int16_t> b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

// The buffer starts out full of 77, so samples that fill() leaves untouched are not mistaken for
// silence.
Samples listen(Playback& playback, std::size_t length) {
    Samples samples(length, 77);
    playback.fill(samples);
    return samples;
}

TEST(Tune, IsALongPieceAtAnEvenBackgroundLevel) {
    const Recording tune = synthesise(bgSound());
    const std::span samples(tune.samples);
    // Counts from loopStart, so the repeating part alone must last 45 seconds.
    EXPECT_GE(samples.size() - tune.loopStart, 45U * kSampleRate);
    EXPECT_LT(samples.size_bytes(), 4U << 20U);

    const auto [lowest, highest] = std::ranges::minmax(samples);
    // -3 dB is a peak of about 23200. Negating lowest is done in int, where even -32768 has a
    // positive counterpart.
    EXPECT_LT(decibels(std::max<int>(-lowest, highest)), -3) << "no headroom";
    EXPECT_LT(std::abs(samples[0]) + std::abs(samples[1]), 50) << "starts with a click";
    // Steps through whole seconds; a shorter remainder at the end is not measured.
    for (std::size_t at = 0; at + kSampleRate <= samples.size(); at += kSampleRate) {
        EXPECT_NEAR(loudness(samples.subspan(at, kSampleRate)), -21, 6) << "second " << at / kSampleRate;
    }
}

TEST(Tune, LoopsAsIfTheBandSimplyPlayedOn) {
    const Score once = bgSound();
    Score twice = once;
    twice.length *= 2;
    // The second round is written out as notes shifted by one length, so tones still ringing at
    // the seam overlap the new ones. The looped recording has to match that to within 2 steps.
    for (Note note : once.notes) {
        note.start += once.length;
        twice.notes.push_back(note);
    }
    const Samples playedOn = synthesise(twice).samples;

    Playback playback;
    playback.load(synthesise(once));
    playback.restart();
    EXPECT_LE(largestDifference(listen(playback, playedOn.size()), playedOn), 2);
}

TEST(Synthesiser, PlaysEveryInstrumentInTune) {
    using enum Instrument;
    for (const Instrument instrument : {Celesta, Flute, Harp, Strings, Bass}) {
        const Samples a = synthesise({{{instrument, 69, Seconds{0}, Seconds{1}}}, Seconds{6}}).samples;
        const auto strengthAt = [&](int pitch) {
            // Phase advance per sample for a pitch, with 69 at 440 Hz: 57 gives 220 and 81 gives
            // 880. Summing the samples against this rotation measures how much of that frequency
            // they hold.
            const double step = radiansOf(360) * 440 * std::exp2((pitch - 69) / 12.0) / kSampleRate;
            std::complex<double> sum;
            for (int i = 0; i < kSampleRate; ++i) sum += std::polar(1.0, step * i) * (1.0 * a.at(i));
            return std::abs(sum);
        };
        for (const int other : {57, 68, 70, 81}) EXPECT_GT(strengthAt(69), strengthAt(other)) << other;
    }
}

TEST(Playback, StartsFromTheBeginningAndNeverTwice) {
    Playback playback;
    playback.restart();
    EXPECT_EQ(listen(playback, 2), (Samples{0, 0})) << "the recording is not ready yet";
    playback.load({{100, 200, 400, 800}, 2});
    // The loop starts at index 2, so 400 and 800 repeat.
    EXPECT_EQ(listen(playback, 6), (Samples{100, 200, 400, 800, 400, 800}));

    playback.restart();
    playback.restart();
    // The old sound would have gone on 400, 800, 400, 800; scaled by 3/4, 1/2, 1/4 and 0 over this
    // buffer it gives these values. The recording starts over in the next one.
    EXPECT_EQ(listen(playback, 4), (Samples{300, 400, 100, 0})) << "what played fades out";
    EXPECT_EQ(listen(playback, 3), (Samples{100, 200, 400}));

    playback.stop();
    // Due next were 800 and 400, here faded by 1/2 and 0.
    EXPECT_EQ(listen(playback, 2), (Samples{400, 0}));
    EXPECT_EQ(listen(playback, 2), (Samples{0, 0}));
}

TEST(SdlSound, SaysSoOnceAndGoesOnWithoutADevice) {
    // Has to be set before SdlSound is constructed.
    setenv("SDL_AUDIODRIVER", "none", 1);
    std::vector<std::string> log;
    {
        SdlSound sound([&](const std::string& line) { log.push_back(line); });
        sound.startTune();
        sound.stopAll();
    }
    // Counted after the block, so a line logged by the destructor would count too.
    ASSERT_EQ(log.size(), 1U);
    EXPECT_TRUE(log[0].starts_with("no sound device")) << log[0];
}

}  // namespace
}  // namespace plumwick
