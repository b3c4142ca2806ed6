/*
 * Walks an SVG tree and sorts it into the layers of a symbol, back to front. buildClip starts a
 * Draft and visit decides for each element: a clip goes to addClip, which calls buildClip again, a
 * subtree without clips or frames goes to addStill as one piece of markup, and other groups are
 * opened and walked. Still markup gathers in the draft's run until endRun makes it a layer, which
 * has to happen before a clip is added and at the end. Known drawings and lively nodes are shared
 * between builds, while the work count starts anew.
 */
#include "platform/art/symbol_builder.h"

#include <algorithm>
#include <utility>

#include "platform/art/attributes.h"

namespace plumwick {
namespace {

using Attributes = MarkupWriter::Attributes;

// Drawings that place each other can multiply without end. Work is counted in bytes of markup.
constexpr int kDeepestUse = 100;
constexpr std::size_t kMostWork = 32U << 20U;
// A flat charge for elements that yield little markup: at 256 bytes each, no more than 131072
// visits fit into the 32 MiB.
constexpr std::size_t kWorkOfAnElement = 256;

// Presence is what counts, so an attribute with an empty value makes a clip too.
bool isClip(const Element& element) {
    return element.has("data-name") || element.has("data-motion") || element.has("data-blocker") ||
           element.has("data-erase");
}

bool isContainer(const Element& element) { return element.is("g") || element.is("svg") || element.is("use"); }

double numberOr(const Element& element, const char* attribute, double otherwise) {
    return element.has(attribute) ? parseNumber(element[attribute]) : otherwise;
}

Matrix useOffset(const Element& element) {
    if (!element.is("use")) return {};
    return Matrix::translation(numberOr(element, "x", 0), numberOr(element, "y", 0));
}

// The offset stands on the right because a <use>'s x and y move its content inside its transform.
Matrix placement(const Element& element) { return parseTransform(element["transform"]) * useOffset(element); }

// No outer ranges means no restriction. Otherwise each pair is overlapped: 1-3 and 8-10 around 2-9
// give 2-3 and 8-9.
FrameSet intersection(const FrameSet& outer, const FrameSet& inner) {
    if (outer.ranges.empty()) return inner;
    FrameSet both;
    for (const auto a : outer.ranges) {
        for (const auto b : inner.ranges) {
            const FrameSet::Range range{std::max(a.first, b.first), std::min(a.last, b.last)};
            if (range.first <= range.last) both.ranges.push_back(range);
        }
    }
    // An empty result must not be returned, as it would read as no restriction at all.
    if (both.ranges.empty()) throw StageError("a data-frame lies outside the frames of the group around it");
    return both;
}

// An open range counts only by its start, so one from 5 onwards asks for at least 5 frames.
void countFrames(Symbol& symbol, const FrameSet& frames) {
    for (const auto range : frames.ranges) {
        symbol.frames = std::max(symbol.frames, range.last == FrameSet::kOpenEnd ? range.first : range.last);
    }
}

void checkDepth(int depth) {
    if (depth > kDeepestUse) throw StageError("a drawing places itself");
}

}  // namespace

// A plain group changes nothing and is dropped. Any other tag must open exactly one group, since
// around closes as many as were counted here.
void SymbolBuilder::Wrapping::add(const Fragment& tag) {
    if (tag.text == "<g>") return;
    tags += tag;
    ++groups;
}

MarkupWriter::Fragment SymbolBuilder::Wrapping::around(const Fragment& content) const {
    Fragment whole = tags;
    whole += content;
    for (int group = 0; group < groups; ++group) whole.text += "</g>";
    return whole;
}

std::shared_ptr<const Symbol> SymbolBuilder::build(const Element& root) {
    work_ = 0;
    return buildClip(root, {}, 0);
}

// Looks only inside the element; its own clip or frame attributes are for the caller to test.
bool SymbolBuilder::holdsClipsOrFrames(const Element& element, int depth) {
    if (!isContainer(element)) return false;
    if (const auto known = lively_.find(element.node); known != lively_.end()) return known->second;
    checkDepth(depth);

    const auto lively = [&](const Element& inner) {
        return isClip(inner) || inner.has("data-frame") || holdsClipsOrFrames(inner, depth + 1);
    };
    bool found = element.is("use") && lively(files_.follow(*element.file, element.href()));
    for (const pugi::xml_node child : element.node.children()) found = found || lively({element.file, child});
    // Stored only once the whole subtree is known, so a drawing that places itself finds no answer
    // on its way round and runs into checkDepth.
    return lively_[element.node] = found;
}

// Collects attributes from a clip and the chain of <use> targets behind it. The outermost touch
// area and window win, while the frame count is the largest found. The chain ends at a target that
// is a clip, as that becomes a symbol of its own.
void SymbolBuilder::readClipAttributes(Symbol& symbol, const Element& element, const Matrix& matrix) {
    if (element.has("data-touch") && !symbol.touch)
        symbol.touch = matrix.map(parseRect(element["data-touch"]));
    if (element.has("data-window") && !symbol.window)
        symbol.window = matrix.map(parseRect(element["data-window"]));
    if (element.has("data-frames"))
        symbol.frames = std::max(symbol.frames, parseFrame(element["data-frames"]));
    if (!element.is("use")) return;
    const Element placed = files_.follow(*element.file, element.href());
    // A rectangle lies within its element's own placement: one at x 0 in a target moved by 10 is
    // at x 10 in the clip.
    if (!isClip(placed)) readClipAttributes(symbol, placed, matrix * placement(placed));
}

std::shared_ptr<const Symbol> SymbolBuilder::buildClip(const Element& element, const Wrapping& inherited,
                                                       int depth) {
    Draft draft{{.source = element.file->path,
                 .blocker = element.has("data-blocker"),
                 .erases = element.has("data-erase"),
                 .still = element.has("data-still")}};
    // Matrix, alpha and frames start afresh, since addClip puts those from outside on the layer
    // and they would otherwise count twice.
    Context context{.still = inherited, .inherited = inherited, .depth = depth + 1};
    if (isContainer(element)) {
        context.still.add(writer_.openGroup(element, Attributes::Unplaced));
        context.inherited.add(writer_.openGroup(element, Attributes::Inherited));
        context.masked = element.has("clip-path") || element.has("mask") || element.has("filter");
        visitContent(draft, element, context);
    } else if (element.is("text") && element.has("data-name")) {
        addTextField(draft, element, inherited);
    } else {
        addStill(draft, writer_.element(element, Attributes::Unplaced), context);
    }
    endRun(draft);
    // This follows visitContent, which has walked the same references and thrown if they form a
    // loop.
    readClipAttributes(draft.symbol, element, {});
    if (draft.symbol.blocker && !draft.symbol.touch) throw StageError("a blocker has no touch area");
    return std::make_shared<Symbol>(std::move(draft.symbol));
}

void SymbolBuilder::visitContent(Draft& draft, const Element& element, const Context& context) {
    if (element.is("use")) return visit(draft, files_.follow(*element.file, element.href()), context);
    for (const pugi::xml_node child : element.node.children()) {
        if (child.type() == pugi::node_element) visit(draft, {element.file, child}, context);
    }
}

// The context is a copy, so what an element adds to it reaches its content but not its siblings.
void SymbolBuilder::visit(Draft& draft, const Element& element, Context context) {
    checkDepth(++context.depth);
    // The wrapping is charged at each visit because addStill repeats it around each piece of
    // markup.
    work_ += kWorkOfAnElement + context.still.tags.text.size();
    if (work_ > kMostWork) throw StageError("too many drawings");

    if (element.has("data-frame")) {
        context.frames = intersection(context.frames, parseFrames(element["data-frame"]));
        countFrames(draft.symbol, context.frames);
        if (element.has("data-label"))
            draft.symbol.labels.emplace(element["data-label"], context.frames.ranges[0].first);
    }
    if (isClip(element)) return addClip(draft, element, context);
    if (!holdsClipsOrFrames(element, 0))
        return addStill(draft, writer_.element(element, Attributes::All), context);

    context.still.add(writer_.openGroup(element, Attributes::All));
    // The <use> is written as a group, so its x and y become a second group inside it, in the same
    // order as in placement.
    if (const Matrix offset = useOffset(element); offset != Matrix{}) {
        context.still.add({"<g transform=\"translate(" + std::to_string(offset.e) + " " +
                           std::to_string(offset.f) + ")\">"});
    }
    context.inherited.add(writer_.openGroup(element, Attributes::Inherited));
    // Child clips are not part of the markup, so they need the group's effect as numbers: opacity
    // 0.5 within 0.5 gives an alpha of 0.25.
    context.matrix = context.matrix * placement(element);
    context.alpha *= numberOr(element, "opacity", 1);
    context.masked =
        context.masked || element.has("clip-path") || element.has("mask") || element.has("filter");
    visitContent(draft, element, context);
}

void SymbolBuilder::addClip(Draft& draft, const Element& element, const Context& context) {
    const std::string name(element["data-name"]);
    // A child clip becomes a separate layer, which a mask written into the still markup could not
    // cut.
    if (context.masked) {
        throw StageError("the clip " + name + " in " + element.file->path +
                         " lies under a clip-path, mask or filter");
    }
    // Still elements before the clip must become a layer first, or they would be painted over it.
    endRun(draft);
    Layer layer{.frames = context.frames,
                .symbol = buildClip(element, context.inherited, context.depth),
                .name = name,
                .pose = Pose::from(context.matrix * placement(element)),
                .motion = parseMotion(element["data-motion"]),
                .visible = !element.has("data-hidden")};
    layer.pose.alpha = context.alpha * numberOr(element, "opacity", 1);
    if (!layer.motion.keys.empty())
        draft.symbol.frames = std::max(draft.symbol.frames, layer.motion.keys.rbegin()->first);
    draft.symbol.layers.push_back(std::move(layer));
}

void SymbolBuilder::addTextField(Draft& draft, const Element& element, const Wrapping& inherited) {
    Fragment field = writer_.openTag(element, Attributes::Unplaced);
    // The offset where "</text>" will begin once the tags are in front: 20 bytes of tags and a 30
    // byte opening tag give 50. The text itself is kept in the symbol, not in the markup.
    const std::size_t textAt = inherited.tags.text.size() + field.text.size();
    field.text += "</text>";
    field = inherited.around(field);
    draft.symbol.text = element.node.text().get();
    draft.symbol.layers.push_back(
        {.drawing = std::make_shared<Drawing>(
             Drawing{draft.symbol.source, field.text, writer_.definitionsFor(field), textAt})});
}

void SymbolBuilder::addStill(Draft& draft, const Fragment& markup, const Context& context) {
    if (markup.text.empty()) return;
    // A layer has one set of frames, so a change ends the run. This must precede the assignment
    // below, as endRun still reads the old frames.
    if (context.frames != draft.runFrames) endRun(draft);
    work_ += markup.text.size();
    draft.runFrames = context.frames;
    draft.run += context.still.around(markup);
}

void SymbolBuilder::endRun(Draft& draft) {
    const Fragment run = std::exchange(draft.run, {});
    if (run.text.empty()) return;
    auto known = drawings_.find(run.text);
    if (known == drawings_.end()) {
        const auto drawing =
            std::make_shared<Drawing>(Drawing{draft.symbol.source, run.text, writer_.definitionsFor(run)});
        // Filled before it is shared, since the map and the layers hold it as const.
        if (book_) book_->fill(*drawing);
        // The key is a view into the drawing's own markup, which the entry keeps alive; a view of
        // run.text would dangle after this call.
        known = drawings_.emplace(drawing->markup, drawing).first;
    }
    draft.symbol.layers.push_back({.frames = draft.runFrames, .drawing = known->second});
}

}  // namespace plumwick
