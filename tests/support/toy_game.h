// The real shell around the smallest possible level.
#pragma once

#include <gmock/gmock.h>

#include <sstream>

#include "playtest/driver.h"
#include "support/shipped_art.h"

namespace plumwick {

/// A room that is all door. Its clock starts after 400 ms; a tap on it ends the level 500 ms later.
class ToyLevel : public HostedLevel {
public:
    ToyLevel(LevelHost& host, int number)
        : host_(host),
          number_(number),
          door_(host.stage().make(std::make_shared<Symbol>(Symbol{.touch = kRoomArea}), "door")) {}

    Clip::Ptr clip() const override { return door_; }
    void begin() override {
        door_->after(std::chrono::milliseconds{400}, [this] { host_.startClock(number_); });
        door_->arm(Event::Click, "escape", [this] { escape(); });
    }
    std::string view() const override { return numbered("room", number_); }
    std::vector<int> bar() const override { return {7, 3}; }
    bool flag(std::string_view name) const override { return name == "open1" && open1_; }

private:
    void escape() {
        open1_ = true;
        if (number_ <= kBuiltInLevels) host_.incFunc();
        host_.scoreFunc(number_);
        door_->after(std::chrono::milliseconds{500}, [this] { host_.gotoScreen("escapepage"); });
    }

    LevelHost& host_;
    int number_;
    Clip::Ptr door_;
    bool open1_ = false;
};

inline LevelRegistry toyLevels() {
    LevelRegistry levels;
    for (int number = 1; number <= kBuiltInLevels; ++number) {
        levels.add(numbered("level", number),
                   [number](LevelHost& host) { return std::make_unique<ToyLevel>(host, number); });
    }
    return levels;
}

class ToyGame : public Driver {
public:
    explicit ToyGame(DriverOptions options = {}) : Driver(shippedArt(), withToys(std::move(options))) {}

    /// Runs commands separated by semicolons, all of which must succeed, and gives the last one's value.
    std::string play(const std::string& commands) {
        std::istringstream lines(commands);
        std::string answer;
        for (std::string line; std::getline(lines, line, ';');) {
            answer = run(line);
            EXPECT_THAT(answer, testing::StartsWith("ok")) << line;
        }
        return answer.size() > 3 ? answer.substr(3) : "";
    }

    /// Plays the level until its clock has counted these seconds.
    void spend(int level, int seconds) {
        play(numbered("level ", level) + numbered("; wait ", seconds * 1000 + 200));
    }

    /// The same, and leaves by the door. Gives the score shown.
    std::string solve(int level, int seconds) {
        spend(level, seconds);
        return play("tap door; wait 500; get text levelscore_txt");
    }

private:
    static DriverOptions withToys(DriverOptions options) {
        options.levels = toyLevels();
        return options;
    }
};

}  // namespace plumwick
