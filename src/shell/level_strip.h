#pragma once

#include <functional>

#include "shell/level_host.h"

namespace plumwick {

/// The paged strip of level cards. Page 10 holds levels 1 and 2, page 0 the last two, page 11 the links.
class LevelStrip {
public:
    static constexpr int kOpeningPage = 10;
    using Chosen = std::function<void(int level)>;
    using Opening = std::function<std::vector<Expected>(int level)>;

    LevelStrip(Clip& root, Chosen levelSelected, Opening opening)
        : root_(root), levelSelected_(std::move(levelSelected)), opening_(std::move(opening)) {}

    static int pageOf(int level) { return kOpeningPage - (level - 1) / 2; }

    /// Sets up the screen just entered, on the page last shown, with cards 1 ... selectCnt open.
    void show(double selectCnt);
    /// Chooses the page that the next visit shows.
    void setPage(int page) { cc_ = page; }
    int cc() const { return cc_; }
    /// Where the strip rests on that page.
    double aa() const;
    /// The cards of a page as they will lie, for drawing them ahead.
    Expected cardsOf(int page) const;
    /// Has the page drawn ahead, and all that is one tap from it.
    void expectPage(int page) const;

private:
    void bigf();
    void turn(int pages);
    void showArrows();

    Clip& root_;
    Chosen levelSelected_;
    Opening opening_;
    int cc_ = 0;
};

}  // namespace plumwick
