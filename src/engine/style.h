#pragma once

#include <optional>

#include "engine/paging.h"
#include "stage/clip.h"

namespace plumwick {

/// How a level's close-up panels come and go.
struct PanelStyle {
    Point shown{580, 330};
    Point parked{580, 1600};
    std::optional<Point> entersFrom;  ///< else from wherever the panel is
    Event closeEvent = Event::Click;
    std::optional<Duration> closeDelay;
    bool keepsSelection = false;
};

/// The small habits in which levels differ. As made, it is the one-room frame with inventory variant A.
struct Style {
    /// From each entry of a main view to `startGame`; nothing means at once.
    std::optional<Duration> startDelay = std::chrono::milliseconds{100};
    Event pickupEvent = Event::Click;
    Event targetEvent = Event::Click;
    Paging paging = pagingA();
    PanelStyle panels;

    std::string pickupPrefix = "thing";
    std::string pickupSuffix;
    std::string takenPrefix = "th";
    std::string iconPrefix = "stobj";
    std::string backButton = "back_btn";
    std::string panelBlocker = "panel_stop_mc";
    std::string stopBlocker = "stop_mc";

    std::string pickupName(int item) const { return numbered(pickupPrefix, item) + pickupSuffix; }
};

/// Inventory variant B in two rooms joined by buttons: levels 6 and 7.
Style twoRoomStyle();
/// Inventory variant B around one main view: levels 8 and 9.
Style oneViewStyle();
/// Inventory variant B over one picture and a camera: level 10.
Style cameraStyle();

}  // namespace plumwick
