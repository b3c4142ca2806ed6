// An artist's viewer: draws art files as the game would, with clips sent to chosen frames.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <span>

#include "platform/art/art_library.h"
#include "platform/art/attributes.h"
#include "platform/draw/renderer.h"
#include "tool_main.h"

namespace plumwick {
namespace {

constexpr double kSmallestTouch = 88;
constexpr double kSheetWidth = 2000;

/// An art name and the "clip=frame" settings that follow it.
struct Picture {
    std::string art;
    std::vector<std::string> settings;
};

void outlineTouchAreas(cairo_t* canvas, const Clip& clip) {
    if (clip.symbol().touch && clip.visible()) {
        const Rect box = clip.stageBox();
        // The smaller side decides, after rounding, so 87.6 still counts as 88. Areas that are
        // large enough are outlined in green, the others in red.
        const bool large = std::round(std::min(box.width, box.height)) >= kSmallestTouch;
        cairo_set_source_rgb(canvas, large ? 0 : 1, large ? 1 : 0.2, 0.3);
        cairo_rectangle(canvas, box.x, box.y, box.width, box.height);
        cairo_stroke(canvas);
        cairo_move_to(canvas, box.x + 4, box.y + 15);
        cairo_set_font_size(canvas, 15);
        cairo_show_text(canvas, clip.name().c_str());
    }
    // Children are searched even when this clip is hidden or is no touch area itself.
    for (const Clip::Content& content : clip.contents()) {
        if (content.clip) outlineTouchAreas(canvas, *content.clip);
    }
}

Bitmap draw(ArtSource& art, const Picture& picture, double scale, bool touchAreas) {
    Stage stage(art, 1);
    Clip& top = stage.root().add(stage.makeGroup(""));
    // Named self within a group, so that the lookup through top.child below can reach the art
    // itself, as in self=2.
    Clip& clip = top.add(stage.make(picture.art, "self"));
    const bool centred =
        picture.art.find("/pan") != std::string::npos || picture.art.find('#') != std::string::npos;
    if (centred) clip.moveTo(kRoomArea.centre());
    for (const std::string& setting : picture.settings) {
        // run only stores settings that hold an equals sign. The first one splits the text: lamp=3
        // sends the clip lamp to frame 3.
        const auto equals = setting.find('=');
        top.child(setting.substr(0, equals)).gotoAndStop(parseFrame(setting.substr(equals + 1)));
    }

    Bitmap bitmap(static_cast<int>(kStageArea.width * scale), static_cast<int>(kStageArea.height * scale));
    Renderer().draw(stage, bitmap);
    const Canvas canvas = canvasOn(bitmap);
    // Outlines use stage coordinates, so the canvas takes the same scale as the picture. They are
    // drawn after the renderer is done and so lie on top.
    cairo_scale(canvas.get(), scale, scale);
    if (touchAreas) outlineTouchAreas(canvas.get(), clip);
    return bitmap;
}

void drawSheet(const std::string& file, const std::vector<Picture>& pictures, bool touchAreas) {
    const auto ofALevel = [](const Picture& picture) { return picture.art.starts_with("level"); };
    // One picture that is not of a level is enough to give every cell the whole stage area.
    const Rect shown = std::ranges::all_of(pictures, ofALevel) ? kRoomArea : kStageArea;
    const int count = static_cast<int>(pictures.size());
    // The grid is close to square: 5 pictures give 3 columns and (5 + 3 - 1) / 3 = 2 rows. Cells
    // shrink to keep the sheet within its width, but are not enlarged.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const double scale = std::min(1.0, kSheetWidth / columns / shown.width);
    const int width = static_cast<int>(shown.width * scale);
    const int height = static_cast<int>(shown.height * scale);

    ArtLibrary art(folderReader(PLUMWICK_ART_DIR));
    const Bitmap sheet(columns * width, (count + columns - 1) / columns * height, CAIRO_FORMAT_RGB24);
    const Canvas canvas = canvasOn(sheet);
    int index = 0;
    for (const Picture& picture : pictures) {
        const int x = index % columns * width;
        const int y = index++ / columns * height;
        const Bitmap cell = draw(art, picture, scale, touchAreas);
        cairo_set_source_surface(canvas.get(), cell.surface(), x, y);
        // draw returns a bitmap of the whole stage, so the rectangle cuts it to the shown size and
        // keeps it out of the neighbouring cells.
        cairo_rectangle(canvas.get(), x, y, width, height);
        cairo_fill(canvas.get());
    }
    sheet.writePng(file);
}

int run(std::span<char*> arguments) {
    std::string file;
    std::vector<Picture> pictures;
    bool touchAreas = false;
    // The first argument that is not the flag names the output. After it, x=2 belongs to the
    // picture before it, but is taken as a picture name if none has come yet.
    for (const std::string argument : arguments) {
        if (argument == "--touch") {
            touchAreas = true;
        } else if (file.empty()) {
            file = argument;
        } else if (argument.find('=') != std::string::npos && !pictures.empty()) {
            pictures.back().settings.push_back(argument);
        } else {
            pictures.push_back({argument});
        }
    }
    if (pictures.empty())
        throw std::runtime_error("usage: artview [--touch] OUT.png NAME [CLIP=FRAME ...] [NAME ...]");
    drawSheet(file, pictures, touchAreas);
    return 0;
}

}  // namespace
}  // namespace plumwick

int main(int argc, char** argv) { return plumwick::runTool("artview", argc, argv, plumwick::run); }
