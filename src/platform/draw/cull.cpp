#include "platform/draw/cull.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string_view>
#include <tuple>

#include "platform/art/attributes.h"

namespace plumwick {
namespace {

constexpr int kDeepest = 2;         ///< the children of a drawing or a definition, and theirs
constexpr double kSpare = 2;        ///< pixels of antialiasing beyond a part's ink
constexpr double kWidestBlur = 90;  ///< as far as the art's blurs spread, in its units
constexpr int kMeasuringScale = 4;
constexpr std::string_view kMark = "plumwick-part-";

/// One element of a drawing's markup or of a definition, at most `kDeepest` deep.
struct Part {
    std::size_t begin = 0;
    std::size_t end = 0;
    int parent = -1;          ///< the part that holds it
    std::optional<Rect> ink;  ///< in the space outside the text; kept whole if not known
    bool named = false;       ///< has an id, so something may point at it
    std::string shows;        ///< a <use>'s target
    Matrix place;             ///< a <use>'s: from its target's space to the space outside the text
};

struct Reference {
    std::size_t at;
    std::string id;
};

/// A text's parts, in the order they begin, and what it points at.
struct Outline {
    std::vector<Part> parts;
    std::vector<Reference> references;
};

std::string_view attribute(std::string_view openTag, std::string_view name) {
    const std::string key = " " + std::string(name) + "=\"";
    const auto at = openTag.find(key);
    if (at == std::string_view::npos) return {};
    const auto start = at + key.size();
    return openTag.substr(start, openTag.find('"', start) - start);
}

Matrix transformOf(std::string_view openTag) {
    const auto transform = attribute(openTag, "transform");
    return transform.empty() ? Matrix{} : parseTransform(transform);
}

double numberOr0(std::string_view text) { return text.empty() ? 0 : parseNumber(text); }

std::vector<Reference> referencesIn(std::string_view text) {
    std::vector<Reference> found;
    for (auto at = text.find('#'); at != std::string_view::npos; at = text.find('#', at + 1)) {
        if (at == 0 || (text[at - 1] != '"' && text[at - 1] != '(')) continue;
        const auto end = text.find_first_of("\")", at);
        if (end == std::string_view::npos) break;
        found.push_back({at, std::string(text.substr(at + 1, end - at - 1))});
    }
    return found;
}

/// The element whose opening tag is at `at`; `inside` is the space within it.
Part partAt(std::size_t at, std::string_view tag, const Matrix& inside) {
    Part part;
    part.begin = at;
    part.named = !attribute(tag, "id").empty();
    if (!tag.starts_with("<use ")) return part;
    const auto href = attribute(tag, "href");
    if (href.starts_with('#')) part.shows = href.substr(1);
    part.place = inside * Matrix::translation(numberOr0(attribute(tag, "x")), numberOr0(attribute(tag, "y")));
    return part;
}

/// Cuts markup as the game's art library writes it into parts: every element closed by a tag of its own,
/// and no '<' in any value. A definition is one group, whose children are the parts.
class Cutter {
public:
    explicit Cutter(bool definition) : definition_(definition) {}

    /// Nothing if the text is not so, or if a definition is not a group.
    std::optional<Outline> cut(std::string_view text) {
        for (auto at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
            const auto close = text.find('>', at);
            if (close == std::string_view::npos || text[at + 1] == '!' || text[at + 1] == '?')
                return std::nullopt;
            const bool fine =
                text[at + 1] == '/' ? closing(close) : opening(text.substr(at, close + 1 - at), at);
            if (!fine) return std::nullopt;
            at = close;
        }
        if (!open_.empty()) return std::nullopt;
        outline_.references = referencesIn(text);
        return std::move(outline_);
    }

private:
    struct Open {
        int part;  ///< -1 for a definition's own group, -2 if neither it nor anything in it is a part
        Matrix inside;
        bool group;
    };

    bool closing(std::size_t close) {
        if (open_.empty()) return false;
        if (open_.back().part >= 0) outline_.parts[open_.back().part].end = close + 1;
        open_.pop_back();
        return true;
    }

    bool opening(std::string_view tag, std::size_t at) {
        const std::string_view name = tag.substr(1, tag.find_first_of(" />", 1) - 1);
        const int depth = static_cast<int>(open_.size()) + (definition_ ? 0 : 1);
        const bool inGroup = open_.empty() ? !definition_ : open_.back().group && open_.back().part >= -1;
        const Matrix inside = (open_.empty() ? Matrix{} : open_.back().inside) * transformOf(tag);
        int index = -2;
        if (depth == 0) {
            if (name != "g") return false;
            index = -1;
        } else if (depth <= kDeepest && inGroup) {
            index = static_cast<int>(outline_.parts.size());
            outline_.parts.push_back(partAt(at, tag, inside));
            outline_.parts.back().parent = open_.empty() ? -1 : std::max(-1, open_.back().part);
        }
        if (tag.ends_with("/>")) {
            if (index >= 0) outline_.parts[index].end = at + tag.size();
            return true;
        }
        // A blur reaches beyond its group's parts, so those are not parts of their own.
        open_.push_back({index, inside, name == "g" && attribute(tag, "filter").empty()});
        return true;
    }

    bool definition_;
    Outline outline_;
    std::vector<Open> open_;
};

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

/// Measures each part with librsvg, in the space outside the text, with every definition at hand.
PartInks::Inks measured(const Outline& outline, std::string_view text, const Drawing& drawing,
                        const std::string* itself) {
    std::vector<std::tuple<std::size_t, int, std::string>> marks;
    for (std::size_t index = 0; index < outline.parts.size(); ++index) {
        const Part& part = outline.parts[index];
        const int depth = part.parent < 0 ? 1 : 2;
        marks.emplace_back(part.begin, 1 + depth,
                           "<g id=\"" + std::string(kMark) + std::to_string(index) + "\">");
        marks.emplace_back(part.end, -depth, "</g>");
    }
    std::ranges::sort(marks, [](const auto& one, const auto& other) {
        return std::tie(std::get<0>(one), std::get<1>(one)) <
               std::tie(std::get<0>(other), std::get<1>(other));
    });
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"><defs>)";
    bool filtered = false;
    for (const auto& definition : drawing.definitions) {
        filtered = filtered || definition->starts_with("<filter");
        if (definition.get() != itself) svg += *definition;
    }
    // cairo measures a stroke by its pixels: at the art's own size a thin line is measured as nothing, or
    // short of its width.
    svg += "</defs><g transform=\"scale(" + std::to_string(kMeasuringScale) + ")\">";
    std::size_t copied = 0;
    for (const auto& [at, order, mark] : marks) {
        svg.append(text.substr(copied, at - copied)).append(mark);
        copied = at;
    }
    svg.append(text.substr(copied)).append("</g></svg>");

    PartInks::Inks inks(outline.parts.size());
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr),
                  g_object_unref);
    if (!handle) return inks;
    const RsvgRectangle viewport{0, 0, 1, 1};
    for (std::size_t index = 0; index < outline.parts.size(); ++index) {
        const std::string id = "#" + std::string(kMark) + std::to_string(index);
        RsvgRectangle ink{};
        GError* error = nullptr;
        if (!rsvg_handle_get_geometry_for_layer(handle.get(), id.c_str(), &viewport, &ink, nullptr, &error)) {
            g_clear_error(&error);
            continue;
        }
        Rect bounds{ink.x / kMeasuringScale, ink.y / kMeasuringScale, ink.width / kMeasuringScale,
                    ink.height / kMeasuringScale};
        const double size = std::max(bounds.width, bounds.height);
        if (filtered && !bounds.empty())
            bounds = bounds.grown(std::max(size / 4, std::min(2 * size, kWidestBlur)));
        inks[index] = bounds;
    }
    return inks;
}

/// Nothing if the text cannot be cut into parts.
std::optional<Outline> cut(std::string_view text, bool definition) {
    try {
        return Cutter(definition).cut(text);
    } catch (const StageError&) {
        return std::nullopt;  // a transform that the art library would not have let through: drawn whole
    }
}

/// The outlines of the drawings being drawn, each cut once: cutting a room takes a while, and each band of it
/// wants it. A drawing's markup is known by its measures; a definition by its text and measures, as the art
/// library gives a room's close-ups the same text of the room. Each is forgotten once what owns it is.
class Outlines {
public:
    using Found = std::shared_ptr<const Outline>;

    /// `definition` is an index into the drawing's definitions, or -1 for its markup. Null if the text
    /// cannot be cut into parts, or if its parts are not those that were measured.
    Found of(const Drawing& drawing, int definition) {
        const bool markup = definition < 0;
        const auto& inks = markup ? drawing.parts->markup : drawing.parts->definitions[definition];
        const std::shared_ptr<const void> owner =
            markup ? std::shared_ptr<const void>(drawing.parts) : drawing.definitions[definition];
        const Key key{owner.get(), inks.get()};
        {
            const std::lock_guard guard(mutex_);
            const auto found = known_.find(key);
            if (found != known_.end() && !found->second.owner.expired()) return found->second.outline;
        }
        const std::string_view text =
            markup ? std::string_view(drawing.markup) : std::string_view(*drawing.definitions[definition]);
        std::optional<Outline> outline = inks ? cut(text, !markup) : std::nullopt;
        Found made;
        if (outline && outline->parts.size() == inks->size()) {
            for (std::size_t index = 0; index < inks->size(); ++index)
                outline->parts[index].ink = (*inks)[index];
            made = std::make_shared<const Outline>(std::move(*outline));
        }
        const std::lock_guard guard(mutex_);
        if (++added_ % 64 == 0)
            std::erase_if(known_, [](const auto& kept) { return kept.second.owner.expired(); });
        known_[key] = {owner, made};
        return made;
    }

private:
    using Key = std::pair<const void*, const void*>;
    struct Entry {
        std::weak_ptr<const void> owner;
        Found outline;
    };
    std::mutex mutex_;
    std::map<Key, Entry> known_;
    std::size_t added_ = 0;
};

Outlines& outlines() {
    static Outlines kept;
    return kept;
}

/// A text less the parts that none of `seen`'s places would show.
struct Pruned {
    std::string text;
    std::vector<std::string> references;                ///< those left
    std::vector<std::pair<std::string, Matrix>> shown;  ///< where each <use> left shows its target
    std::vector<std::string> placed;                    ///< the targets of the <use>s left, once each
    bool lost = false;                                  ///< whether any part was left out
};

Pruned pruned(std::string_view text, const Outline& outline, const std::vector<Matrix>& places,
              const Rect& seen) {
    Pruned out;
    std::vector<bool> outOfSight(outline.parts.size(), false);
    std::vector<std::pair<std::size_t, std::size_t>> cuts;
    for (std::size_t index = 0; index < outline.parts.size(); ++index) {
        const Part& part = outline.parts[index];
        if (part.parent >= 0 && outOfSight[part.parent]) {
            outOfSight[index] = true;
            continue;
        }
        // What librsvg measures as nothing may still paint a line, so only what it measures is culled.
        const bool visible = !part.ink || part.ink->empty() || part.named ||
                             std::ranges::any_of(places, [&](const Matrix& place) {
                                 return place.map(*part.ink).grown(kSpare).overlaps(seen);
                             });
        if (!visible) {
            outOfSight[index] = true;
            cuts.emplace_back(part.begin, part.end);
            continue;
        }
        if (part.shows.empty()) continue;
        out.placed.push_back(part.shows);
        for (const Matrix& place : places) out.shown.emplace_back(part.shows, place * part.place);
    }
    std::size_t copied = 0;
    for (const auto& [begin, end] : cuts) {
        out.text.append(text.substr(copied, begin - copied));
        copied = end;
    }
    out.text.append(text.substr(copied));
    out.lost = !cuts.empty();
    for (const Reference& reference : outline.references) {
        const bool cut = std::ranges::any_of(
            cuts, [&](const auto& span) { return reference.at >= span.first && reference.at < span.second; });
        if (!cut) out.references.push_back(reference.id);
    }
    return out;
}

std::string idOf(const std::string& definition) {
    return std::string(attribute(definition.substr(0, definition.find('>')), "id"));
}

/// One band's pruning of a drawing: its markup first, then each definition once every reference to it is a
/// <use> whose place is known, then whatever is still pointed at.
class Culling {
public:
    Culling(const Drawing& drawing, const Rect& seen) : drawing_(drawing), seen_(seen) {}

    /// False if the definitions are not named as the art library names them, once each.
    bool name() {
        for (std::size_t index = 0; index < drawing_.definitions.size(); ++index) {
            const auto& text = drawing_.definitions[index];
            Definition& definition = byId_[idOf(*text)];
            if (definition.text != nullptr) return false;
            definition.text = &text;
            definition.index = static_cast<int>(index);
            for (const Reference& reference : referencesIn(*text))
                definition.original.push_back(reference.id);
        }
        for (const auto& [id, definition] : byId_) count(definition.original, 1);
        return true;
    }

    void pruneMarkup(const Outline& outline, const Matrix& toViewport) {
        markup_ = pruned(drawing_.markup, outline, {toViewport}, seen_);
        lost_ = markup_.lost;
        count(markup_.references, 1);
        place(markup_);
    }

    void pruneDefinitions() {
        for (bool progress = true; progress;) {
            progress = false;
            for (auto& [id, definition] : byId_) progress = prune(definition) || progress;
        }
    }

    /// Nothing if nothing was left out.
    std::optional<Culled> result() {
        const std::set<std::string> wanted = stillWanted();
        if (!lost_ && wanted.size() == byId_.size()) return std::nullopt;
        Culled culled{std::move(markup_.text), {}};
        for (const auto& text : drawing_.definitions) {
            const std::string id = idOf(*text);
            if (!wanted.contains(id)) continue;
            Definition& definition = byId_[id];
            const bool cut = definition.pruned && definition.pruned->lost;
            culled.definitions.push_back(
                cut ? std::make_shared<const std::string>(std::move(definition.pruned->text)) : text);
        }
        return culled;
    }

private:
    struct Definition {
        const std::shared_ptr<const std::string>* text = nullptr;
        int index = 0;                      ///< in the drawing's definitions
        std::vector<std::string> original;  ///< what it points at, uncut
        std::optional<Pruned> pruned;
        std::vector<Matrix> places;
        int references = 0;  ///< from the markup and definitions as they stand
        int placed = 0;      ///< of those, the <use>s whose places are known
        bool whole = false;  ///< not a group of parts

        const std::vector<std::string>& pointsAt() const { return pruned ? pruned->references : original; }
    };

    void count(const std::vector<std::string>& ids, int by) {
        for (const std::string& id : ids) {
            if (const auto found = byId_.find(id); found != byId_.end()) found->second.references += by;
        }
    }

    void place(const Pruned& from) {
        for (const auto& [id, matrix] : from.shown) {
            if (const auto found = byId_.find(id); found != byId_.end())
                found->second.places.push_back(matrix);
        }
        for (const std::string& id : from.placed) {
            if (const auto found = byId_.find(id); found != byId_.end()) ++found->second.placed;
        }
    }

    bool prune(Definition& definition) {
        if (definition.pruned || definition.whole || definition.references == 0 ||
            definition.placed != definition.references)
            return false;
        const std::string& text = **definition.text;
        const auto outline = outlines().of(drawing_, definition.index);
        if (!outline || outline->parts.empty()) {
            definition.whole = true;
            return false;
        }
        definition.pruned = pruned(text, *outline, definition.places, seen_);
        lost_ = lost_ || definition.pruned->lost;
        count(definition.original, -1);
        count(definition.pruned->references, 1);
        place(*definition.pruned);
        return true;
    }

    std::set<std::string> stillWanted() const {
        std::vector<std::string> reached = markup_.references;
        std::set<std::string> wanted;
        while (!reached.empty()) {
            const std::string id = std::move(reached.back());
            reached.pop_back();
            const auto found = byId_.find(id);
            if (found == byId_.end() || !wanted.insert(id).second) continue;
            const auto& next = found->second.pointsAt();
            reached.insert(reached.end(), next.begin(), next.end());
        }
        return wanted;
    }

    const Drawing& drawing_;
    const Rect seen_;
    std::map<std::string, Definition> byId_;
    Pruned markup_;
    bool lost_ = false;
};

}  // namespace

std::optional<Culled> culledFor(const Drawing& drawing, const Matrix& toViewport, const Rect& viewport) {
    // Only worth it where most of the drawing is out of sight; a text field's text changes.
    constexpr double kLeastOutside = 2;
    if (drawing.textAt || !drawing.ink || drawing.ink->empty() || !drawing.parts ||
        drawing.parts->definitions.size() != drawing.definitions.size())
        return std::nullopt;
    const Rect ink = toViewport.map(*drawing.ink);
    if (ink.width * ink.height < kLeastOutside * viewport.width * viewport.height) return std::nullopt;

    const auto top = outlines().of(drawing, -1);
    if (!top || top->parts.empty()) return std::nullopt;
    Culling culling(drawing, viewport);
    if (!culling.name()) return std::nullopt;
    culling.pruneMarkup(*top, toViewport);
    culling.pruneDefinitions();
    return culling.result();
}

PartInks measuredParts(const Drawing& drawing) {
    PartInks parts;
    const auto inksOf = [&](std::string_view text,
                            const std::string* itself) -> std::shared_ptr<const PartInks::Inks> {
        const auto outline = cut(text, itself != nullptr);
        if (!outline) return nullptr;
        return std::make_shared<const PartInks::Inks>(measured(*outline, text, drawing, itself));
    };
    parts.markup = inksOf(drawing.markup, nullptr);
    for (const auto& definition : drawing.definitions)
        parts.definitions.push_back(definition->starts_with("<g") ? inksOf(*definition, definition.get())
                                                                  : nullptr);
    return parts;
}

}  // namespace plumwick
