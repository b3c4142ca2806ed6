#pragma once

#include <functional>

#include "stage/clip.h"

namespace plumwick {

/// Holds the loading screen until an unseen counter, which climbs one step a frame and never passes the
/// share that has loaded, reaches 100, and for one second more.
class PreloaderClass {
public:
    /// How much of the game has loaded, from 0 to 1.
    using LoadedShare = std::function<double()>;

    /// Counts for as long as the clip is on screen.
    PreloaderClass(Clip& clip, LoadedShare loadedShare, Callback loadCompleteFun);
    PreloaderClass(const PreloaderClass&) = delete;
    PreloaderClass& operator=(const PreloaderClass&) = delete;

private:
    void loadStep(Clip& clip);

    LoadedShare loadedShare_;
    Callback loadCompleteFun_;
    int loadedval_ = 0;
};

}  // namespace plumwick
