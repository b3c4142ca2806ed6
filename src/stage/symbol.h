#pragma once

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "stage/geometry.h"

namespace plumwick {

/// Something that code or art asked for is not there. The message names it.
class StageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where each part of a drawing paints, measured beforehand, so that a band of it may leave out what it
/// cannot see: the parts of its markup, and those of each of its definitions, in the order of `definitions`.
/// Null where nothing was measured; a part not measured is drawn.
struct PartInks {
    using Inks = std::vector<std::optional<Rect>>;
    std::shared_ptr<const Inks> markup;
    std::vector<std::shared_ptr<const Inks>> definitions;
};

/// A piece of picture without moving parts. The stage only carries it to whoever draws.
struct Drawing {
    std::string source;  ///< the art file, for messages
    std::string markup;
    std::vector<std::shared_ptr<const std::string>> definitions;  ///< what the markup refers to
    std::optional<std::size_t> textAt;                            ///< where a text field's text goes
    std::optional<Rect> ink;  ///< the box around what it paints, if that was measured beforehand
    std::shared_ptr<const PartInks> parts;  ///< if they were measured beforehand

    /// Whether the markup or anything that it refers to holds the word, such as "<text".
    bool mentions(std::string_view word) const {
        if (markup.find(word) != std::string::npos) return true;
        for (const auto& definition : definitions) {
            if (definition->find(word) != std::string::npos) return true;
        }
        return false;
    }
};

/// Text made safe to stand in a drawing's markup.
std::string escapedForMarkup(std::string_view text);

/// The frames of a clip on which one of its layers exists; every frame if there are no ranges.
struct FrameSet {
    static constexpr int kOpenEnd = std::numeric_limits<int>::max();
    struct Range {
        int first;
        int last;
        bool operator==(const Range&) const = default;
    };
    std::vector<Range> ranges;

    bool contains(int frame) const;
    bool operator==(const FrameSet&) const = default;
};

/// A movement drawn by its key frames: an extra pose that follows the parent's frame.
struct Motion {
    std::map<int, Pose> keys;

    Pose at(int frame) const;
};

struct Symbol;

/// One entry of a symbol's stack, back to front: a drawing, or the place of a child clip.
struct Layer {
    FrameSet frames;
    std::shared_ptr<const Drawing> drawing;
    std::shared_ptr<const Symbol> symbol;
    std::string name;
    Pose pose;
    Motion motion;
    bool visible = true;
};

/// What clips are made from: the artist's description of every frame.
struct Symbol {
    std::string source;
    int frames = 1;
    std::map<std::string, int, std::less<>> labels;
    std::vector<Layer> layers;
    std::optional<Rect> touch;        ///< where a finger hits the clip
    std::optional<Rect> window;       ///< nothing outside it is seen or hit
    std::optional<std::string> text;  ///< a text field's first text
    bool blocker = false;             ///< catches taps even without a handler
    bool erases = false;              ///< cuts its shape out of the siblings behind it
    bool still = false;               ///< nothing inside ever changes, so no other frame is drawn ahead
};

/// Where symbols come from. The threads that draw ahead ask too.
class ArtSource {
public:
    virtual ~ArtSource() = default;

    /// "level2/bg1" is a whole file, "common/controls#back" one drawing in it. Throws StageError.
    virtual std::shared_ptr<const Symbol> symbol(const std::string& name) = 0;
};

}  // namespace plumwick
