#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace plumwick {

/// Gives the content of an art file such as "level2/bg1.svg", or nothing if there is none.
using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

struct SvgFile {
    std::string path;
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node, std::less<>> ids;
};

/// An element together with the file that its references start from.
struct Element {
    const SvgFile* file = nullptr;
    pugi::xml_node node;

    bool is(std::string_view tag) const { return node.name() == tag; }
    bool has(const char* attribute) const { return !node.attribute(attribute).empty(); }
    std::string_view operator[](const char* attribute) const { return node.attribute(attribute).value(); }
    /// A `<use>`'s or a gradient's reference, in either spelling.
    std::string_view href() const { return has("href") ? (*this)["href"] : (*this)["xlink:href"]; }
};

/// The parsed art files, and the references between them. No reference leads outside the reader's tree.
class SvgFiles {
public:
    explicit SvgFiles(FileReader reader) : reader_(std::move(reader)) {}

    /// The element with this id, or the file's root if the id is empty.
    Element element(const std::string& path, std::string_view id);
    /// Follows "#id", "other.svg#id" or "other.svg".
    Element follow(const SvgFile& from, std::string_view reference);

private:
    const SvgFile& file(const std::string& path);

    FileReader reader_;
    std::map<std::string, std::unique_ptr<SvgFile>> files_;
};

}  // namespace plumwick
