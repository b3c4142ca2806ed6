// A package as one piece of text, which a fuzzer can change without spoiling a zip's checksums:
// each file starts with a line "@@ NAME".
#pragma once

#include <algorithm>

#include "bare_host.h"
#include "platform/draw/renderer.h"
#include "platform/packages/limits.h"
#include "platform/packages/package.h"

namespace plumwick {

inline PackageFiles unbundle(std::string_view bundle) {
    constexpr std::string_view mark = "@@ ";
    PackageFiles files;
    while (bundle.starts_with(mark)) {
        const auto nameEnd = std::min(bundle.find('\n'), bundle.size());
        const auto end = std::min(bundle.find(mark, nameEnd), bundle.size());
        files[std::string(bundle.substr(mark.size(), nameEnd - mark.size()))] =
            bundle.substr(nameEnd, end - nameEnd);
        bundle.remove_prefix(end);
    }
    return files;
}

inline void gatherControls(const Clip& clip, std::vector<Point>& points) {
    if (clip.isControl()) points.push_back(clip.stageBox().centre());
    for (const Clip::Content& content : clip.contents()) {
        if (content.clip) gatherControls(*content.clip, points);
    }
}

/// Loads a zip or a bundle and, unless it is refused, taps about in it and draws it. Nothing may escape.
inline void exercisePackage(std::string_view input) {
    BareHost host;
    std::unique_ptr<HostedLevel> level;
    try {
        const PackageFiles files = input.starts_with("@@") ? unbundle(input) : unpack(input);
        level = makeLevel(readPackage(files), host, [](const std::string& /*line*/) {});
    } catch (const PackageError&) {
        return;
    } catch (const StageError&) {
        return;
    }
    host.show(*level);

    Stage& stage = host.stage();
    for (std::size_t turn = 0; turn < 12; ++turn) {
        std::vector<Point> points;
        gatherControls(stage.root(), points);
        if (!points.empty()) {
            stage.press(points[turn % points.size()]);
            stage.release(points[turn % points.size()]);
        }
        stage.advanceTo(stage.now() + std::chrono::milliseconds{100});
    }
    Renderer().draw(stage, Bitmap(267, 150));
}

}  // namespace plumwick
