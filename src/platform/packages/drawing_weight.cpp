/*
 * Estimates what a drawing costs to render by walking its XML and adding up weights, without
 * drawing it. Definitions are indexed by id first; the walk then starts at the markup and enters a
 * definition wherever an attribute refers to it. Elements, attributes or sizes that are not
 * allowed throw at once, as does a total beyond the limit.
 */
#include "platform/packages/drawing_weight.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <set>

#include "platform/art/attributes.h"
#include "platform/packages/limits.h"

namespace plumwick {
namespace {

using Names = std::set<std::string_view>;

constexpr std::size_t kWeightOfAnElement = 100;
constexpr std::size_t kWeightOfALetter = 50;
constexpr std::size_t kWeightOfABuffer = 10000;
constexpr int kDeepest = 64;

/// Walks a drawing as the rasteriser will: a definition counts each time that something refers to it.
class Scales {
public:
    explicit Scales(const Drawing& drawing) : source_(drawing.source) {
        std::string text = "<defs>";
        for (const auto& definition : drawing.definitions) text += *definition;
        text += "</defs><g>" + drawing.markup + "</g>";
        // The document keeps its own copy of the text. The names in `definitions_` point into that
        // copy, so they last as long as `document_`.
        if (!document_.load_buffer(text.data(), text.size())) refuse("a drawing is malformed");
        for (const pugi::xml_node definition : document_.child("defs").children()) {
            definitions_.emplace(definition.attribute("id").value(), definition);
        }
    }

    void weigh(double enlargement) { weighElement(document_.child("g"), {0, enlargement}); }

private:
    // Passed by value, so that depth and enlargement reach an element's children and references
    // but not its siblings.
    struct Place {
        int depth;
        double enlargement;
    };

    [[noreturn]] void refuse(const std::string& why) const { throw PackageError(source_ + ": " + why); }

    void add(std::size_t weight) {
        weight_ += weight;
        if (weight_ > limits::kDrawingWeight) refuse("a drawing is too heavy");
    }

    void weighElement(pugi::xml_node node, Place place) {
        static const Names allowed{
            "g",        "use",  "path",  "rect",           "circle",         "ellipse", "line",     "polygon",
            "polyline", "text", "tspan", "linearGradient", "radialGradient", "stop",    "clipPath", "mask"};
        // Text weighs by its bytes: "hi" adds 100.
        if (node.type() != pugi::node_element)
            return add(kWeightOfALetter * std::string_view(node.value()).size());
        if (!allowed.contains(node.name())) refuse(std::string("<") + node.name() + "> is not allowed");
        // References deepen the place too, so a definition that refers to itself ends here, at the
        // 65th level.
        if (++place.depth > kDeepest) refuse("a drawing is nested too deeply, or places itself");
        place.enlargement *= enlargementOf(parseTransform(node.attribute("transform").value()));
        if (place.enlargement > limits::kEnlargement) refuse("a drawing is enlarged too much");

        // Added at every visit, so definitions that each use the next one twice soon reach the
        // weight limit, long before the doubling runs its course.
        add(kWeightOfAnElement);
        for (const auto attribute : node.attributes())
            weighAttribute(attribute.name(), attribute.value(), place);
        for (const pugi::xml_node child : node.children()) weighElement(child, place);
    }

    void weighAttribute(std::string_view name, std::string_view value, Place place) {
        static const Names unbounded{"style", "filter", "stroke-dasharray"};
        static const Names buffered{"opacity", "mask", "clip-path", "mix-blend-mode", "isolation"};
        if (unbounded.contains(name)) refuse(std::string(name) + " is not allowed");
        if (value.size() > limits::kAttributeBytes) refuse(std::string(name) + " is too long");
        if ((name == "stroke-width" || name == "font-size") && parseNumber(value) > limits::kLargestPen) {
            refuse(std::string(name) + " is too large");
        }
        // With an escape, a reference could be spelled so that only the rasteriser sees it.
        if (value.find('\\') != std::string_view::npos) refuse("a backslash is not allowed");

        // An opacity of "0.5" adds 3 + 10000.
        add(value.size() + (buffered.contains(name) ? kWeightOfABuffer : 0));
        const auto hash = value.find('#');
        // In "url(#glow)" the bracket at 3 comes before the hash at 4, so it refers. In "#ff0000"
        // there is no bracket, and npos is not less than 0.
        const bool refers = name == "href" || value.find('(') < hash;  // as a colour does not
        if (!refers || hash == std::string_view::npos) return;
        // For "url(#glow)" this takes 9 - 4 - 1 = 4 letters from position 5, "glow". Without a
        // bracket, as in an href of "#leaf", the count is huge and the rest of the value is taken.
        const auto target = definitions_.find(value.substr(hash + 1, value.find(')') - hash - 1));
        if (target == definitions_.end()) refuse("a reference leads nowhere");
        weighElement(target->second, place);
    }

    const std::string& source_;
    pugi::xml_document document_;
    std::map<std::string_view, pugi::xml_node> definitions_;
    std::size_t weight_ = 0;
};

}  // namespace

void checkWeight(const Drawing& drawing, double enlargement) { Scales(drawing).weigh(enlargement); }

double enlargementOf(const Matrix& matrix) {
    // The longer of what unit steps along x and y become: a = 3, b = 4, c = 0, d = 2 gives 5, and
    // a plain rotation gives 1.
    return std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
}

}  // namespace plumwick
