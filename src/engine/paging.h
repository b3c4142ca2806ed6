#pragma once

#include <string>

namespace plumwick {

/// How an inventory bar is cut into pages, and when its next arrow works.
struct Paging {
    /// The alpha of an arrow that is on. At any other it is off, and its blocker takes the press.
    static constexpr double kOn = 1;

    enum class Change { Pickup, RemovalOfLast, RemovalBeforeOthers, NextPage, PreviousPage };

    /// The bar as it is after a change.
    struct State {
        Change change;
        int page;
        int items;
        double nextArrow;  ///< still as it was before
    };

    int slotsPerPage;
    double startAlpha;
    double previousOffAlpha;
    double (*nextArrow)(const State& state);
    std::string nextBlocker = "nhit";
    std::string previousBlocker = "phit";
};

/// Levels 1, 2, 4 and 5: the next arrow goes by slot 6 alone.
Paging pagingA();
/// Level 3: pages of four.
Paging pagingByFours();
/// Levels 6 to 10: the next arrow is on while the next page holds something, up to page 3.
Paging pagingB();

}  // namespace plumwick
