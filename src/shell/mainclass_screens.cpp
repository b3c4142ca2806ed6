// The root's screens, and how one leads to another.
#include "shell/mainclass.h"

namespace plumwick {

void Mainclass::bindScreens() {
    using Entry = void (Mainclass::*)();
    // Frame actions run as soon as the frame is entered, and at once if it is already showing, so
    // what the enter functions use must be ready before bindScreens is called.
    const auto bind = [this](const char* label, Entry entry) {
        root_.onFrame(root_.symbol().labels.at(label), label, [this, entry] {
            root_.stop();
            // However the level screen was left, its clock and its download end here.
            clocks_.endPlay();
            // The clean-up has to come before the entry, because enterLevelScreen starts the clock
            // and the hosting again.
            hosting_.leave();
            (this->*entry)();
        });
    };
    bind("playPage", &Mainclass::enterTitle);
    bind("levelpage", &Mainclass::enterLevelSelection);
    bind("addlevel", &Mainclass::enterLevelScreen);
    bind("escapepage", &Mainclass::enterLevelComplete);
}

void Mainclass::enterTitle() {
    root_.child("play_btn").arm(Event::Press, "playfun", [this] {
        // Marks the player as coming from the title. It is set before the jump because gotoAndStop
        // runs enterLevelSelection before it returns.
        lev_ = kFromTitle;
        root_.gotoAndStop("levelpage");
    });
    strip_.expectPage(LevelStrip::kOpeningPage);
    music_.restart();
    music_.armButton(root_.child("sound1"));
    armLink("Rate_mc", settings_.rateLink);
}

void Mainclass::enterLevelSelection() {
    // After a level, lev_ still holds that level's number, so the strip is not sent back to its
    // opening page.
    if (lev_ == kFromTitle) strip_.setPage(LevelStrip::kOpeningPage);
    strip_.show(progress_.selectCnt());
    armLink("more_btn", settings_.developerLink);
    armLink("_l_lpo_io_3386", settings_.otherGameLink);
    armLink("fjyfj_3179", settings_.socialLink);
}

void Mainclass::levelSelected(int level) {
    lev_ = level;
    root_.gotoAndStop("addlevel");
}

void Mainclass::enterLevelScreen() {
    clocks_.beginPlay(lev_);
    hosting_.enter(lev_);
    optionsPanel_.armButton();
}

OptionsPanel::Actions Mainclass::optionsActions() {
    // The callbacks read lev_ and the strip's page when they run, not now, so one set serves every
    // level. A level without a walkthrough link yields an empty address, which openLink ignores.
    return {
        .opening =
            [this] {
                ads_.interAdFunMain();
                root_.stage().expectToo(strip_.cardsOf(strip_.cc()));
            },
        .menuFunc = [this] { root_.gotoAndStop("playPage"); },
        .optionsLevSel = [this] { root_.gotoAndStop("levelpage"); },
        .walkFun = [this] { openLink(settings_.walkthroughLinks[lev_]); },
    };
}

void Mainclass::enterLevelComplete() {
    ads_.videoAdFun();
    strip_.expectPage(strip_.cc());
    root_.child("nextbtnn").arm(Event::Press, "nextfunc", [this] { root_.gotoAndStop("levelpage"); });
    // Shows the score held at the moment of entry, so the level has to be scored before the jump
    // to this screen.
    root_.child("levelscore_txt").setText(std::to_string(progress_.gameScore(lev_)));
    armLink("Rate_mc", settings_.rateLink);
    armLink("more_btn", settings_.developerLink);
}

bool Mainclass::onLevelScreen() const { return screen() == "addlevel"; }

void Mainclass::openLink(const std::string& address) const {
    if (!address.empty()) services_.application.openLink(address);
}

// The handler keeps its own copy of the address. Since `on` ignores a name already wired, arming a
// surviving clip again keeps the first address.
void Mainclass::armLink(std::string_view clip, const std::string& address) {
    root_.child(clip).arm(Event::Click, "openLink", [this, address] { openLink(address); });
}

}  // namespace plumwick
