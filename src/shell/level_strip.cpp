#include "shell/level_strip.h"

#include <algorithm>

namespace plumwick {
namespace {

using namespace std::chrono_literals;

constexpr int kLastPage = 11;
constexpr int kPageWidth = 1000;

}  // namespace

double LevelStrip::aa() const { return -kPageWidth * cc_; }

void LevelStrip::show(double selectCnt) {
    // The cards bring a picture of every room, so their file is read only when they are wanted.
    Clip& strip = root_.child("coml").add(root_.stage().make("shell/strip", "comlevel"));
    strip.set(&Pose::x, aa());
    showArrows();
    expectPage(cc_);
    bigf();
    for (int level = 1; level <= kLevelCount && level <= selectCnt; ++level) {
        Clip& card = strip.child(numbered("levl", level));
        card.gotoAndStop(2);
        card.arm(Event::Press, "levelSelected", [this, level] { levelSelected_(level); });
    }
}

void LevelStrip::bigf() {
    root_.child("nextlevel").arm(Event::Press, "nextfunction", [this] { turn(-1); });
    root_.child("prevlevel").arm(Event::Press, "prevlevelfun", [this] { turn(+1); });
}

// The arrows rest until the strip has arrived, so that it always stops on a whole page.
void LevelStrip::turn(int pages) {
    root_.child("nextlevel").disarm();
    root_.child("prevlevel").disarm();
    cc_ += pages;
    root_.child("coml.comlevel").tween(1s, {{&Pose::x, aa()}}, [this] { bigf(); });
    showArrows();
    expectPage(cc_);
}

// From the root's symbol, since the window on the strip is no clip until its screen is entered.
Expected LevelStrip::cardsOf(int page) const {
    const auto& layers = root_.symbol().layers;
    const auto window = std::ranges::find(layers, "coml", &Layer::name);
    if (window == layers.end()) throw StageError("no coml in " + root_.symbol().source);
    const Matrix toStage = window->pose.matrix();
    return {"shell/strip", toStage * Matrix::translation(-kPageWidth * page, 0),
            toStage.map(window->symbol->window.value_or(kStageArea))};
}

void LevelStrip::expectPage(int page) const {
    std::vector<Expected> art{cardsOf(page)};
    for (int level = 1; level <= kLevelCount; ++level) {
        if (pageOf(level) == page) std::ranges::copy(opening_(level), std::back_inserter(art));
    }
    art.push_back(cardsOf(page - 1));
    art.push_back(cardsOf(page + 1));
    root_.stage().expect(std::move(art));
}

void LevelStrip::showArrows() {
    root_.child("nextlevel").setVisible(cc_ > 0);
    root_.child("prevlevel").setVisible(cc_ < kLastPage);
}

}  // namespace plumwick
