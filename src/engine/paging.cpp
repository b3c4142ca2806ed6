/*
 * Decides the next arrow's alpha after each change to the bar. The rules keep no state of their
 * own: where nothing is decided, they return the alpha passed in. Both dim values mean off and
 * differ only in look.
 */
#include "engine/paging.h"

namespace plumwick {
namespace {

using Change = Paging::Change;

constexpr double kDim = 0.58;
constexpr double kDimmer = 0.5;

double nextArrowA(const Paging::State& bar) {
    const bool secondPage = bar.items > 5;
    switch (bar.change) {
        case Change::Pickup:
            // The sixth item lights the arrow from page 0; on later pages a pickup leaves it as it
            // was.
            return secondPage && bar.page == 0 ? Paging::kOn : bar.nextArrow;
        case Change::RemovalOfLast:
            return secondPage ? bar.nextArrow : kDim;
        case Change::RemovalBeforeOthers:
            return secondPage ? Paging::kOn : kDim;
        case Change::NextPage:
            return bar.page <= 2 ? kDim : bar.nextArrow;
        case Change::PreviousPage:
            if (bar.page >= 2) return bar.nextArrow;
            return secondPage || bar.page > 0 ? Paging::kOn : kDim;
    }
    return bar.nextArrow;
}

double nextArrowByFours(const Paging::State& bar) {
    // On page 0 the fifth item turns it on, on page 1 the ninth.
    return bar.page < 5 && bar.items > 4 * (bar.page + 1) ? Paging::kOn : kDimmer;
}

double nextArrowB(const Paging::State& bar) {
    // Eleven items on page 1 give 11 > 10, so it is on; with ten it is off.
    if (bar.page < 3 && bar.items > 5 * (bar.page + 1)) return Paging::kOn;
    if (bar.change == Change::NextPage) return bar.page == 1 ? kDimmer : kDim;
    const bool firstPageFull = bar.page == 0 && bar.items == 5;
    const bool dimmed = bar.change == Change::PreviousPage || bar.nextArrow == Paging::kOn || firstPageFull;
    // A first pickup into an empty bar changes nothing, so the arrow keeps its starting 0.58.
    return dimmed ? kDimmer : bar.nextArrow;
}

}  // namespace

Paging pagingA() { return {5, kDim, kDim, nextArrowA}; }
Paging pagingByFours() { return {4, kDimmer, kDimmer, nextArrowByFours, "down_hit", "up_hit"}; }
Paging pagingB() { return {5, kDim, kDimmer, nextArrowB}; }

}  // namespace plumwick
