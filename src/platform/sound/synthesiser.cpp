#include "platform/sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "platform/sound/reverb.h"

namespace plumwick {
namespace {

/// The recording runs this far into the second round, by when the end of the first has died away and the
/// two rounds sound the same. That is where the seam goes.
constexpr Seconds kOverlap{5};
/// Half of full scale: it is background music.
constexpr float kPeak = 16384;

struct Partial {
    double ratio;  ///< to the note's frequency
    double level;
    double decay;  ///< per second
};

struct Timbre {
    double level;
    Seconds attack;
    Seconds release;
    std::vector<Partial> partials;
};

// Partials a hair apart beat slowly against each other, which keeps a held note alive.
Timbre timbreOf(Instrument instrument) {
    using namespace std::chrono_literals;
    switch (instrument) {
        case Instrument::Celesta:
            return {1, 5ms, 600ms, {{1, 0.8, 1.5}, {1.002, 0.2, 1}, {2, 0.2, 3}, {3, 0.05, 5}, {4, 0.1, 9}}};
        case Instrument::Flute:
            return {0.56, 90ms, 200ms, {{1, 1, 0.3}, {1.008, 0.08, 0}, {2, 0.25, 0.5}, {3, 0.09, 0.7}}};
        case Instrument::Harp:
            return {0.36, 6ms, 450ms, {{1, 1, 2}, {2, 0.42, 3.2}, {3, 0.18, 5}, {4, 0.08, 7}, {5, 0.04, 10}}};
        case Instrument::Strings:
            return {0.09, 600ms, 500ms, {{1, 1, 0}, {1.003, 0.4, 0}, {1.997, 0.4, 0}, {3.002, 0.17, 0}}};
        case Instrument::Bass:
            break;
    }
    // Rich in overtones, so that a phone's speaker still suggests the low note.
    return {0.55, 18ms, 250ms, {{1, 1, 0.8}, {2, 0.5, 1.3}, {3, 0.2, 2}, {4, 0.07, 3}}};
}

/// A dying sine wave, each sample worked out from the two before it.
class Oscillator {
public:
    Oscillator(double frequency, const Partial& partial) {
        const double angle = 2 * std::numbers::pi * frequency * partial.ratio / kSampleRate;
        const double kept = std::exp(-partial.decay / kSampleRate);
        gain_ = 2 * kept * std::cos(angle);
        damping_ = kept * kept;
        coming_ = partial.level * kept * std::sin(angle);
    }

    double next() {
        const double value = current_;
        current_ = coming_;
        coming_ = gain_ * current_ - damping_ * value;
        return value;
    }

private:
    double gain_;
    double damping_;
    double current_ = 0;
    double coming_;
};

std::size_t samplesIn(Seconds time) {
    return static_cast<std::size_t>(std::lround(time.count() * kSampleRate));
}

/// From 0 to 1 without a corner, as `sample` goes to `length`.
double ramp(std::size_t sample, std::size_t length) {
    if (sample >= length) return 1;
    const double x = static_cast<double>(sample) / static_cast<double>(length);
    return x * x * (3 - 2 * x);
}

void play(const Note& note, std::span<float> out) {
    const Timbre timbre = timbreOf(note.instrument);
    const double frequency = 440 * std::exp2((note.pitch - 69) / 12.0);
    std::vector<Oscillator> oscillators;
    oscillators.reserve(timbre.partials.size());
    for (const Partial& partial : timbre.partials) oscillators.emplace_back(frequency, partial);

    const std::size_t attack = samplesIn(timbre.attack);
    const std::size_t release = samplesIn(timbre.release);
    const std::size_t length = samplesIn(note.length) + release;
    for (std::size_t i = 0; i < std::min(length, out.size()); ++i) {
        double sum = 0;
        for (Oscillator& oscillator : oscillators) sum += oscillator.next();
        const double envelope = ramp(i, attack) * ramp(length - i, release);
        out[i] += static_cast<float>(sum * envelope * timbre.level * note.strength);
    }
}

std::vector<std::int16_t> levelled(const std::vector<float>& mix) {
    const auto [lowest, highest] = std::ranges::minmax(mix);
    const float gain = kPeak / std::max({-lowest, highest, 1e-6F});
    std::vector<std::int16_t> samples(mix.size());
    std::ranges::transform(mix, samples.begin(), [gain](float value) {
        return static_cast<std::int16_t>(std::lrint(value * gain));
    });
    return samples;
}

}  // namespace

Recording synthesise(const Score& score) {
    const std::size_t round = samplesIn(score.length);
    std::vector<float> mix(round + samplesIn(kOverlap));
    for (const Note& note : score.notes) {
        for (std::size_t start = samplesIn(note.start); start < mix.size(); start += round) {
            play(note, std::span(mix).subspan(start));
        }
    }
    addReverb(mix);
    return {levelled(mix), samplesIn(kOverlap)};
}

}  // namespace plumwick
