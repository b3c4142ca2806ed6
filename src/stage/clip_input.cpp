// A clip's handlers.
#include <algorithm>

#include "stage/clip.h"
#include "stage/stage.h"

namespace plumwick {
namespace {

bool isTap(Event event) { return event == Event::Press || event == Event::Click; }

// The predicate holds `name` by reference, so it must not outlive the string.
auto named(Event event, const std::string& name) {
    return [event, &name](const auto& handler) { return handler.event == event && handler.name == name; };
}

}  // namespace

void Clip::on(Event event, const std::string& name, Callback handler) {
    if (isTap(event) && !symbol_->touch) {
        throw StageError(path() + " takes taps but has no touch area (" + symbol_->source + ")");
    }
    if (std::ranges::any_of(handlers_, named(event, name))) return;
    handlers_.push_back({event, name, std::move(handler)});
    // These events do not depend on the finger landing on the clip, so the stage has to be told
    // who wants them.
    if (!isTap(event)) stage_.watch(*this);
}

// Unlike disarm, this leaves the tappable look as it was.
void Clip::off(Event event, const std::string& name) { std::erase_if(handlers_, named(event, name)); }

void Clip::arm(Event event, const std::string& name, Callback handler) {
    on(event, name, std::move(handler));
    tappable_ = true;
}

void Clip::disarm() {
    std::erase_if(handlers_, [](const Handler& handler) { return isTap(handler.event); });
    tappable_ = false;
}

bool Clip::listens(Event event) const {
    return std::ranges::find(handlers_, event, &Handler::event) != handlers_.end();
}

bool Clip::wantsPointer() const {
    return following_ || listens(Event::ScreenMove) || listens(Event::ScreenRelease);
}

void Clip::fire(Event event) {
    // Copied, since a handler may wire and unwire others.
    for (const Handler& handler : std::vector(handlers_)) {
        if (handler.event == event) handler.callback();
    }
}

void Clip::followPointer(bool follow) {
    following_ = follow;
    if (!follow) return;
    stage_.watch(*this);
    // Moves at once, so the clip does not wait for the pointer's next movement.
    moveToPointer();
}

void Clip::moveToPointer() {
    // A pose is relative to the parent, so the stage point is converted to the parent's
    // coordinates, not the clip's own. A clip without a parent stays put.
    if (parent_) moveTo(parent_->fromStage(stage_.pointer()));
}

}  // namespace plumwick
