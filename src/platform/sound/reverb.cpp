#include "platform/sound/reverb.h"

#include <array>
#include <vector>

namespace plumwick {
namespace {

constexpr float kWetness = 0.05F;

class Delay {
public:
    explicit Delay(std::size_t samples) : line_(samples) {}

    float oldest() const { return line_[next_]; }
    void push(float sample) {
        line_[next_] = sample;
        if (++next_ == line_.size()) next_ = 0;
    }

private:
    std::vector<float> line_;
    std::size_t next_ = 0;
};

/// Sound going to and fro between two walls, duller each time.
class Echo {
public:
    explicit Echo(std::size_t samples) : delay_(samples) {}

    float operator()(float in) {
        const float out = delay_.oldest();
        dulled_ += 0.7F * (out - dulled_);
        delay_.push(in + 0.82F * dulled_);
        return out;
    }

private:
    Delay delay_;
    float dulled_ = 0;
};

/// Smears the separate echoes into a wash without colouring them.
float diffuse(Delay& delay, float in) {
    const float out = delay.oldest() - 0.6F * in;
    delay.push(in + 0.6F * out);
    return out;
}

}  // namespace

void addReverb(std::span<float> samples) {
    // Prime lengths, so that the echoes do not fall together and ring.
    std::array echoes{Echo(661), Echo(743), Echo(827), Echo(907), Echo(1013), Echo(1103)};
    std::array diffusers{Delay(251), Delay(113), Delay(37)};
    for (float& sample : samples) {
        float wet = 0;
        for (Echo& echo : echoes) wet += echo(sample);
        for (Delay& diffuser : diffusers) wet = diffuse(diffuser, wet);
        sample += kWetness * wet;
    }
}

}  // namespace plumwick
