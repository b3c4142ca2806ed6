/*
 * Copies parsed SVG elements into new markup, leaving out what the drawing doesn't need and giving
 * every referenced element a fresh local id. While text is written, each reference is noted in the
 * Fragment. definitionsFor() later follows those notes and writes the referenced elements, with
 * whatever they refer to in turn. The ids and the definition texts are kept in the writer, so
 * fragments from one writer agree on their ids and can be joined, while those from two writers
 * can't. The parsed files must stay loaded as long as the writer is used, since it holds handles
 * into them.
 */
#include "platform/art/markup.h"

#include <algorithm>

namespace plumwick {
namespace {

using Names = std::set<std::string_view>;
using Attributes = MarkupWriter::Attributes;

bool belongsToEditor(std::string_view name) { return name.find(':') != std::string_view::npos; }

// Decides whether an attribute is copied. The test for xlink:href has to come before the one for
// editor names, which would drop it for its colon.
bool wanted(const Element& element, std::string_view name, Attributes which, bool asGroup) {
    static const Names ofContainer{"x", "y", "width", "height", "viewBox", "href"};
    static const Names ofPose{"transform", "opacity"};
    static const Names effects{"clip-path", "mask", "filter"};
    if (name == "id" || name == "xmlns" || name.starts_with("data-")) return false;
    if (name == "display") return !element.has("data-frame") && !element.has("data-hidden");
    // Both spellings are written as "href", so the old one gives way if the element has both; the
    // same attribute twice would not be valid XML.
    if (name == "xlink:href") return !asGroup && !element.has("href");
    if (belongsToEditor(name) || (asGroup && ofContainer.contains(name))) return false;
    if (which != Attributes::All && ofPose.contains(name)) return false;
    // Clipping, masks and filters work on an element as a whole and are not inherited, so they are
    // left out along with the pose.
    return which != Attributes::Inherited || !effects.contains(name);
}

// `opacity` is painted through a buffer of its own. On a shape with one paint, the paint's opacity gives
// the same picture for a fraction of the work.
bool opacityCanMoveToPaint(const Element& element) {
    static const Names shapes{"path", "rect", "circle", "ellipse", "line", "polygon", "polyline", "text"};
    // Where a stroke overlaps its fill, two separately faded paints would show through each other,
    // which fading the whole shape does not do.
    const bool twoPaints = element.has("stroke") && element.has("fill") && element["fill"] != "none";
    // A paint opacity already present would have to be multiplied in, so such a shape keeps its
    // plain opacity.
    return shapes.contains(element.node.name()) && !twoPaints && !element.has("fill-opacity") &&
           !element.has("stroke-opacity");
}

void writeAttribute(std::string& out, std::string_view name, std::string_view value) {
    out.append(" ").append(name).append("=\"").append(escapedForMarkup(value)).append("\"");
}

}  // namespace

MarkupWriter::Fragment& MarkupWriter::Fragment::operator+=(const Fragment& other) {
    text += other.text;
    // An id names the same element throughout one writer, so insert() may keep the entry that is
    // already there.
    references.insert(other.references.begin(), other.references.end());
    return *this;
}

std::string MarkupWriter::localId(Fragment& out, const Element& from, std::string_view reference) {
    const Element target = files_.follow(*from.file, reference);
    // Ids belong to nodes, not to names: two files that each have a "glow" get "d0" and "d1",
    // while a second reference to the same node finds its old id. The size is taken before the
    // insertion, so numbering starts at 0.
    const std::string& id = ids_.try_emplace(target.node, "d" + std::to_string(ids_.size())).first->second;
    out.references.emplace(id, target);
    return "#" + id;
}

// Rewrites each url(...) in a value and copies the rest. For "url('#glow') none" the quotes are
// stripped, "#glow" becomes, say, "#d0", and the result is "url(#d0) none". The closing bracket
// stays in `value` and is copied with what follows.
std::string MarkupWriter::localised(Fragment& out, const Element& from, std::string_view value) {
    constexpr std::string_view opening = "url(";
    std::string result;
    for (auto start = value.find(opening); start != std::string_view::npos; start = value.find(opening)) {
        result += value.substr(0, start + opening.size());
        value.remove_prefix(start + opening.size());
        const auto end = std::min(value.find(')'), value.size());
        std::string reference(value.substr(0, end));
        std::erase_if(reference, [](char c) { return c == '"' || c == '\'' || c == ' '; });
        result += localId(out, from, reference);
        value.remove_prefix(end);
    }
    return result.append(value);
}

void MarkupWriter::writeAttributes(Fragment& out, const Element& element, Attributes which, bool asGroup) {
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
        const std::string_view name = attribute.name();
        if (!wanted(element, name, which, asGroup)) continue;
        // An href is a bare reference without url(), so it goes straight to localId().
        if (name.ends_with("href")) {
            writeAttribute(out.text, "href", localId(out, element, attribute.value()));
        } else if (name == "opacity" && opacityCanMoveToPaint(element)) {
            writeAttribute(out.text, "fill-opacity", attribute.value());
            writeAttribute(out.text, "stroke-opacity", attribute.value());
        } else {
            writeAttribute(out.text, name, localised(out, element, attribute.value()));
        }
    }
}

void MarkupWriter::write(Fragment& out, const Element& element, Attributes which, std::string_view id) {
    static const Names unpainted{"defs", "metadata", "title", "desc"};
    // Content of `defs` is not lost: whatever is referred to is written by definitionsFor(),
    // starting at the element itself.
    if (belongsToEditor(element.node.name()) || unpainted.contains(element.node.name())) return;

    // A whole file is placed as a group, so that its units stay stage units.
    const std::string tag = element.is("svg") ? "g" : element.node.name();
    out.text += "<" + tag;
    if (!id.empty()) writeAttribute(out.text, "id", id);
    writeAttributes(out, element, which, element.is("svg"));
    out.text += ">";
    for (const pugi::xml_node child : element.node.children()) {
        if (child.type() == pugi::node_element) {
            // Children are written without an id. An element that is both drawn in place and
            // referred to thus has its id only in its definition, not twice in one document.
            write(out, {element.file, child}, Attributes::All, "");
        } else if (element.is("text") || element.is("tspan")) {
            // Character data elsewhere is only the layout of the file, such as line breaks between
            // elements, and is dropped.
            out.text += escapedForMarkup(child.value());
        }
    }
    out.text += "</" + tag + ">";
}

MarkupWriter::Fragment MarkupWriter::element(const Element& element, Attributes which) {
    Fragment out;
    write(out, element, which, "");
    return out;
}

// The caller must write the content and the matching closing tag, as for openGroup().
MarkupWriter::Fragment MarkupWriter::openTag(const Element& element, Attributes which) {
    Fragment out{std::string("<") + element.node.name()};
    writeAttributes(out, element, which, false);
    out.text += ">";
    return out;
}

MarkupWriter::Fragment MarkupWriter::openGroup(const Element& element, Attributes which) {
    Fragment out{"<g"};
    writeAttributes(out, element, which, true);
    out.text += ">";
    return out;
}

// Walks from the fragment's references to everything reachable from them and returns each text
// once. `done` stops repeats and circles: if d0 uses d1 and d1 uses d0, both are written once.
std::vector<std::shared_ptr<const std::string>> MarkupWriter::definitionsFor(const Fragment& fragment) {
    std::vector<std::shared_ptr<const std::string>> texts;
    std::set<std::string> done;
    std::vector<std::pair<std::string, Element>> open(fragment.references.begin(), fragment.references.end());
    while (!open.empty()) {
        // A copy, not a reference, because pop_back() destroys the entry.
        const auto [id, target] = open.back();
        open.pop_back();
        if (!done.insert(id).second) continue;
        if (!definitions_.contains(id)) {
            Fragment out;
            write(out, target, Attributes::All, id);
            // The text is kept behind a shared pointer, so all drawings that use a definition
            // share one string.
            definitions_[id] = {std::make_shared<std::string>(std::move(out.text)),
                                std::move(out.references)};
        }
        const Definition& definition = definitions_[id];
        texts.push_back(definition.text);
        open.insert(open.end(), definition.references.begin(), definition.references.end());
    }
    return texts;
}

}  // namespace plumwick
