// A clip's place in the tree and its look.
#include "stage/clip.h"

#include <algorithm>
#include <utility>

#include "stage/stage.h"

namespace plumwick {

Clip::Clip(Stage& stage, std::shared_ptr<const Symbol> symbol, std::string name)
    : stage_(stage),
      symbol_(std::move(symbol)),
      name_(std::move(name)),
      text_(symbol_->text.value_or("")),
      blocker_(symbol_->blocker) {
    // Builds the whole subtree for frame 1, since each child made here lays itself out in its own
    // constructor.
    layOut();
}

Clip::~Clip() {
    for (const Content& content : contents_) {
        // A child may be held elsewhere and outlive this clip, so its plain pointer to the parent
        // is cleared.
        if (content.clip) content.clip->parent_ = nullptr;
    }
}

std::string Clip::path() const {
    const std::string above = parent_ ? parent_->path() : "";
    // A nameless clip adds neither text nor dot: under a nameless root, `cu1` inside `cup` gives
    // "cup.cu1".
    return above.empty() || name_.empty() ? above + name_ : above + "." + name_;
}

// Climbs to the topmost ancestor. A detached subtree ends at a clip other than the stage's root
// and so is off screen.
bool Clip::onScreen() const { return parent_ ? parent_->onScreen() : this == &stage_.root(); }

Clip* Clip::findNamed(std::string_view name) const {
    // Searches breadth first, so a shallower clip wins over a deeper one, and the one further back
    // wins on the same level. The clip itself is never a match.
    std::vector<const Clip*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const Content& content : queue[next]->contents_) {
            if (!content.clip) continue;
            if (content.clip->name_ == name) return content.clip.get();
            queue.push_back(content.clip.get());
        }
    }
    return nullptr;
}

Clip* Clip::find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const auto dot = path.find('.');
    Clip* first = findNamed(path.substr(0, dot));
    // There is no second try: if the nearest "cup" holds no "cu1", "cup.cu1" gives null even when
    // another "cup" does hold one.
    return first && dot != std::string_view::npos ? first->find(path.substr(dot + 1)) : first;
}

Clip& Clip::child(std::string_view path) const {
    if (Clip* found = find(path)) return *found;
    throw StageError("no clip " + std::string(path) + " in " + this->path() + " (" + symbol_->source +
                     ", frame " + std::to_string(frame_) + ")");
}

Clip& Clip::add(const Ptr& clip) {
    // The climb starts at this clip, so adding a clip to itself is refused as well as adding an
    // ancestor. Either would make a cycle that path and toStage could never climb out of.
    for (const Clip* above = this; above; above = above->parent_) {
        if (above == clip.get()) throw StageError("cannot put " + clip->path() + " inside itself");
    }
    // The null layer marks a child added by code, which layOut carries over to every frame.
    contents_.push_back({nullptr, clip});
    Clip& added = *clip;
    if (Clip* former = std::exchange(added.parent_, this)) {
        auto& siblings = former->contents_;
        // If the former parent is this same clip, the search meets the old entry first, as the new
        // one is at the back. Adding a child again therefore just brings it to the front.
        siblings.erase(std::ranges::find(siblings, &added, [](const Content& c) { return c.clip.get(); }));
    }
    stage_.changed();
    return added;
}

void Clip::discard(const Ptr& child) {
    child->parent_ = nullptr;
    stage_.retire(child);
}

void Clip::removeFromParent() {
    if (!parent_) return;
    // The parent's entry may be the last owner, so this keeps the clip alive past the erasure.
    const Ptr self = shared_from_this();
    std::erase_if(parent_->contents_, [&](const Content& content) { return content.clip == self; });
    parent_->discard(self);
}

void Clip::raiseToFront() {
    if (!parent_) return;
    // Moves this clip to the end, which is the front of the picture, and leaves the others in
    // their order.
    std::stable_partition(parent_->contents_.begin(), parent_->contents_.end(),
                          [this](const Content& c) { return c.clip.get() != this; });
    stage_.changed();
}

void Clip::set(Property property, double value) {
    // Normalised before the comparison, so that setting 270 on a clip already at -90 counts as no
    // change.
    if (property == &Pose::rotation) value = normalisedAngle(value);
    if (std::exchange(pose_.*property, value) != value) stage_.changed();
}

void Clip::moveTo(Point position) {
    set(&Pose::x, position.x);
    set(&Pose::y, position.y);
}

void Clip::setVisible(bool visible) {
    if (std::exchange(visible_, visible) != visible) stage_.changed();
}

void Clip::setGlow(std::optional<Glow> glow) {
    if (std::exchange(glow_, glow) != glow) stage_.changed();
}

void Clip::setText(std::string text) {
    if (!symbol_->text) throw StageError(path() + " is no text field (" + symbol_->source + ")");
    text_ = std::move(text);
    stage_.changed();
}

Matrix Clip::toStage() const { return parent_ ? parent_->toStage() * toParent() : toParent(); }

// A clip scaled to nothing has no inverse; the point then comes back unchanged.
Point Clip::fromStage(Point point) const { return toStage().inverse().value_or(Matrix{}).map(point); }

Rect Clip::box() const {
    // The touch area wins over the window. Without either, the children's boxes are joined in this
    // clip's coordinates; drawings add nothing, while hidden children still count.
    if (symbol_->touch) return *symbol_->touch;
    if (symbol_->window) return *symbol_->window;
    Rect box;
    for (const Content& content : contents_) {
        if (content.clip) box = box.united(content.clip->toParent().map(content.clip->box()));
    }
    return box;
}

void Clip::setSize(double width, double height) {
    // The box is measured before the clip's own pose, so the present scale does not matter: a box
    // 50 wide asked to be 100 gets scaleX 2, whatever it had before. An empty box is refused, as
    // its size is the divisor.
    const Rect own = box();
    if (own.empty()) throw StageError(path() + " has no size (" + symbol_->source + ")");
    set(&Pose::scaleX, width / own.width);
    set(&Pose::scaleY, height / own.height);
}

}  // namespace plumwick
