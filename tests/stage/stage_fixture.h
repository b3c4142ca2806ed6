/*
 * Gives the stage tests a small scene with one clip for each behaviour they need, and helpers that
 * tap, pass time and record calls. Time moves only when a test advances it.
 */
#pragma once

#include <gmock/gmock.h>

#include "stage/stage.h"
#include "support/inline_art.h"

namespace plumwick {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// A stage with one clip on it, and a diary that handlers write to.
class StageTest : public testing::Test {
protected:
    // The callback keeps a pointer to the fixture, so it must not run after the test has ended.
    Callback note(const std::string& line) {
        return [this, line] { diary.push_back(line); };
    }
    void wait(Duration time) { stage.advanceTo(stage.now() + time); }
    void tap(Point point) {
        stage.press(point);
        stage.release(point);
    }

    // The members below are built from one another in this order: art, stage, scene, then box and
    // knob. The two lids share a name but belong to separate frames.
    ArtLibrary art{inlineArt({{"scene", R"svg(
        <g data-name="box" data-touch="0 0 200 200" data-frames="5">
          <g data-name="always"/>
          <g data-name="early" data-frame="1-2"/>
          <g data-frame="1"><g data-name="lid"/></g>
          <g data-frame="2" data-label="open"><g data-name="lid"/></g>
          <g data-name="knob" data-touch="0 0 50 50" transform="translate(100 100)"/>
          <g data-name="bird" data-touch="0 0 10 10" data-motion="1: x=300; 5: x=400"/>
        </g>
        <g data-name="decoration" data-touch="0 0 500 500"/>
        <g data-name="cover" data-blocker="" data-hidden="" data-touch="0 0 500 500"/>)svg"}})};
    Stage stage{art, 1};
    Clip& scene = stage.root().add(stage.make("scene", "scene"));
    // These are plain references and dangle once a test lets the clip be destroyed.
    Clip& box = scene.child("box");
    Clip& knob = scene.child("knob");
    std::vector<std::string> diary;
};

}  // namespace plumwick
