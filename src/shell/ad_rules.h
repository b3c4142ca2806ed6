#pragma once

#include "shell/services.h"

namespace plumwick {

/// When ads are asked for and shown. Nothing waits for one: an ad that is not loaded is ordered for the
/// next occasion. An ad without an identifier is off.
class AdRules {
public:
    AdRules(AdClient& client, const Settings& settings) : client_(client), settings_(settings) {}

    void showBanner();
    void interAdFunMain();
    /// Counts a completed level; the first of a run and every second one after it bring a video.
    void videoAdFun();
    int videoCnt() const { return videoCnt_; }

private:
    AdClient& client_;
    const Settings& settings_;
    int videoCnt_ = 1;
};

}  // namespace plumwick
