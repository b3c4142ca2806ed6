#pragma once

#include <set>
#include <string>

#include "platform/art/svg_files.h"
#include "stage/symbol.h"

namespace plumwick {

/// Writes elements back out as SVG that stands on its own: references into any file become local ones,
/// and `definitionsFor` gathers what they lead to.
class MarkupWriter {
public:
    /// Markup, with the elements that it refers to by their new ids.
    struct Fragment {
        std::string text;
        std::map<std::string, Element> references;

        Fragment& operator+=(const Fragment& other);
    };

    /// Which of an element's attributes to write.
    enum class Attributes {
        All,
        Unplaced,   ///< without what a clip's pose takes over
        Inherited,  ///< only what children inherit
    };

    explicit MarkupWriter(SvgFiles& files) : files_(files) {}

    Fragment element(const Element& element, Attributes which);
    /// The opening tag alone, under the element's own name.
    Fragment openTag(const Element& element, Attributes which);
    /// The opening tag of a `<g>` that treats its content as the element does.
    Fragment openGroup(const Element& element, Attributes which);

    std::vector<std::shared_ptr<const std::string>> definitionsFor(const Fragment& fragment);

private:
    struct Definition {
        std::shared_ptr<const std::string> text;
        std::map<std::string, Element> references;
    };

    void write(Fragment& out, const Element& element, Attributes which, std::string_view id);
    void writeAttributes(Fragment& out, const Element& element, Attributes which, bool asGroup);
    std::string localised(Fragment& out, const Element& from, std::string_view value);
    std::string localId(Fragment& out, const Element& from, std::string_view reference);

    SvgFiles& files_;
    std::map<pugi::xml_node, std::string> ids_;
    std::map<std::string, Definition> definitions_;
};

}  // namespace plumwick
