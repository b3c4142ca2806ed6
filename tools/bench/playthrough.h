#pragma once

#include <utility>

#include "bench/figures.h"
#include "bench/screen.h"
#include "platform/art/art_library.h"
#include "playtest/driver.h"

namespace plumwick::bench {

/// One run of the game from its loading screen, played by the walkthroughs at a quick player's pace.
///
/// The game's clock is virtual, but the threads that draw ahead never get more real time than has passed
/// on it.
class Playthrough {
public:
    enum class Mode {
        Timed,    ///< takes samples, and really waits half a second after each change of view
        Hurried,  ///< the same, but cuts that short once nothing is left to draw ahead
        Cold,     ///< draws each view once, from its SVG
    };

    Playthrough(int width, int height, Mode mode);

    /// From the title through these levels, and back to the title.
    void playRound(const std::vector<int>& levels);
    /// The pace stays, so that a second round is played as the first was and its memory compares.
    void stopSampling() { sampling_ = false; }
    /// What has been measured since the last call.
    Figures take() { return std::exchange(figures_, {}); }

private:
    void startLevel(int level);
    void playLevel(int level);
    std::string perform(const std::string& command);
    void tap(const std::string& name, Kind kind = Kind::Tap);
    void pauseBeforeTouch();
    void pass(Duration length, bool really = false);
    void finishFrame(Kind kind, Clock::time_point begun);
    Kind kindOfFrame() const;
    std::string view() const;

    Mode mode_;
    bool sampling_ = true;
    ArtLibrary art_{folderReader(PLUMWICK_ART_DIR)};
    TemporaryFolder saves_;
    Driver driver_;
    Stage& stage_ = driver_.stage();
    const Mainclass& game_ = driver_.game();
    Screen screen_;
    Figures figures_;
    std::string view_;
    Duration viewChanged_{};
    Duration touched_{};
};

}  // namespace plumwick::bench
