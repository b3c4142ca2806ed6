// The driver's commands that only look.
#include <cmath>
#include <functional>
#include <iomanip>

#include "playtest/driver.h"
#include "playtest/words.h"

namespace plumwick {
namespace {

/// Whole numbers without a point, others to three places at most.
std::string decimal(double value) {
    // Fifteen digits keep a large value whole: with the stream's default of six, 123456.789 would
    // come out as 123457. The added 0.0 turns a negative zero into a plain one, so -0.0004, which
    // rounds to -0, is written "0" and not "-0".
    std::ostringstream text;
    text << std::setprecision(15) << std::round(value * 1000) / 1000 + 0.0;
    return text.str();
}

std::string bit(bool value) { return value ? "1" : "0"; }

// The projection goes through std::invoke, so it may be a member function such as &Clip::path as
// well as a lambda or a plain function. An empty range gives an empty string.
template <typename Range, typename Projection = std::identity>
std::string joined(const Range& items, Projection word = {}) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : " ") + std::invoke(word, item);
    return text;
}

}  // namespace

std::string Driver::ask(const std::string& command, Words& words) const {
    // The name is checked before needSight is called, so an unknown command gets its own error
    // whatever needSight decides.
    if (command != "get" && command != "where" && command != "controls") {
        throw std::runtime_error("unknown command " + command);
    }
    needSight(command);
    if (command == "get") return get(words.next("what to get"), words);
    if (command == "where") return where(named(words.last("NAME")));
    // Without this check "controls x" would be answered as if the x were not there.
    words.end();
    return joined(controls(), &Clip::path);
}

std::string Driver::get(const std::string& what, Words& words) const {
    // A question that takes a name reads it with last() only once its own branch is chosen, so a
    // missing or surplus word is reported for that question.
    if (what == "frame") return decimal(named(words.last("NAME")).frame());
    if (what == "rotation") return decimal(named(words.last("NAME")).rotation());
    if (what == "visible") return bit(finger::shown(named(words.last("NAME"))));
    if (what == "flag") return bit(playedLevel().flag(words.last("NAME")));
    if (what == "text") {
        const Clip& field = named(words.last("NAME"));
        if (!field.symbol().text) throw std::runtime_error(field.path() + " is no text field");
        return field.text();
    }
    if (what == "root") {
        const std::string name = words.last("FIELD");
        if (const auto value = game_.field(name)) return decimal(*value);
        throw std::runtime_error("the root has no number " + name);
    }
    // The questions below take no argument. The check comes before their names are compared, so
    // "get foo bar" fails with "unexpected bar" and not with "cannot get foo".
    words.end();
    if (what == "screen") return game_.screen().empty() ? "loading" : game_.screen();
    if (what == "view") return playedLevel().view();
    if (what == "bar") return joined(playedLevel().bar(), decimal);
    if (what == "held") return decimal(playedLevel().held());
    if (what == "ads") return joined(device_.adRequests());
    if (what == "links") return joined(device_.links());
    if (what == "music") return bit(device_.tunePlaying());
    throw std::runtime_error("cannot get " + what);
}

std::string Driver::where(const Clip& clip) {
    const Rect box = clip.stageBox();
    // If no finger reaches the clip, the centre of its box stands for it; if the box is empty too,
    // the clip's own origin mapped to the stage does. The answer is X, Y, width and height in
    // whole units, such as "10 21 30 40".
    const Point point = reach(clip).value_or(box.empty() ? clip.toStage().map(Point{}) : box.centre());
    return joined(std::vector{point.x, point.y, box.width, box.height},
                  [](double value) { return decimal(std::round(value)); });
}

// A built-in level can still be asked about after its end.
const HostedLevel& Driver::playedLevel() const {
    // The level on screen goes first; the finished one is used only on the "escapepage" screen,
    // and its clip is tested before it is dereferenced.
    if (const HostedLevel* played = level()) return *played;
    if (game_.screen() == "escapepage" && game_.field("lev") <= kBuiltInLevels && game_.bgClip()) {
        return *game_.bgClip();
    }
    throw std::runtime_error("no level is being played");
}

}  // namespace plumwick
