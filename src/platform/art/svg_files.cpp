/*
 * Loads art files on demand through the reader and turns a path and id, or a reference, into an
 * Element. follow resolves a reference for element, which asks file for the parsed and indexed
 * document. Loaded files are kept, so an Element's pointer and node stay good for as long as the
 * SvgFiles lives.
 */
#include "platform/art/svg_files.h"

#include <filesystem>
#include <set>

#include "stage/symbol.h"

namespace plumwick {
namespace {

constexpr int kDeepestNesting = 64;

void index(SvgFile& file, pugi::xml_node node, int depth) {
    // These would read other files or addresses, or style elements behind the back of their attributes.
    static const std::set<std::string_view> refused{"image",  "feImage", "style",
                                                    "script", "symbol",  "foreignObject"};
    if (refused.contains(node.name()))
        throw StageError(file.path + ": <" + node.name() + "> is not supported");
    // The root is at depth 0, so 64 levels below it pass and a 65th throws, which bounds this
    // recursion.
    if (depth > kDeepestNesting) throw StageError(file.path + " is nested too deeply");
    if (const auto id = node.attribute("id"); id && !file.ids.emplace(id.value(), node).second) {
        throw StageError(file.path + " has two elements with the id " + id.value());
    }
    for (const pugi::xml_node child : node.children()) index(file, child, depth + 1);
}

}  // namespace

const SvgFile& SvgFiles::file(const std::string& path) {
    if (const auto found = files_.find(path); found != files_.end()) return *found->second;

    // Such a path never reaches the reader and is reported as missing.
    const bool inside = !path.starts_with('/') && path.find("..") == std::string::npos;
    const auto content = inside ? reader_(path) : std::nullopt;
    if (!content) throw StageError("missing art file " + path);

    auto file = std::make_unique<SvgFile>();
    file->path = path;
    // load_buffer copies the bytes, so the document outlives content.
    const auto parsed = file->document.load_buffer(
        content->data(), content->size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!parsed)
        throw StageError(path + ": " + parsed.description() + " at byte " + std::to_string(parsed.offset));
    if (!file->document.child("svg")) throw StageError(path + " is no SVG file");
    // A file that fails here has not been kept yet, so a later call reads it again.
    index(*file, file->document.child("svg"), 0);
    return *files_.emplace(path, std::move(file)).first->second;
}

Element SvgFiles::element(const std::string& path, std::string_view id) {
    const SvgFile& source = file(path);
    if (id.empty()) return {&source, source.document.child("svg")};
    const auto found = source.ids.find(id);
    if (found == source.ids.end()) throw StageError("no drawing #" + std::string(id) + " in " + path);
    return {&source, found->second};
}

Element SvgFiles::follow(const SvgFile& from, std::string_view reference) {
    const auto hash = reference.find('#');
    const auto name = reference.substr(0, hash);
    const auto id = hash == std::string_view::npos ? "" : reference.substr(hash + 1);
    if (name.empty()) return element(from.path, id);
    // From "level2/bg1.svg", "../common/a.svg" becomes "common/a.svg" and passes the check in
    // file, but "../../a.svg" keeps a ".." and is refused.
    return element(
        (std::filesystem::path(from.path).parent_path() / name).lexically_normal().generic_string(), id);
}

}  // namespace plumwick
