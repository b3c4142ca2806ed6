#pragma once

#include <map>
#include <vector>

#include "engine/style.h"

namespace plumwick {

/// The white halo of the held icon.
inline constexpr Glow kHighlight{.blur = 5, .strength = 4, .quality = 4};

/// The bar `storagedevice` with its slots, icons and page arrows. The items always fill the slots from
/// the first on, so the list of items is all there is to know about the slots.
class Inventory {
public:
    static constexpr int kSlots = 30;

    /// Adds the bar to `level`, with the icons of the art file `icons`. `pressed` hears of every icon press.
    Inventory(Clip& level, const Style& style, const std::string& icons,
              const std::function<void(int item)>& pressed);
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    const std::vector<int>& items() const { return items_; }
    bool holds(int item) const;
    void addstorage(int item);
    /// Closes the gap. Does nothing for an item that is not in the bar.
    void remove(int item);

    /// The selected item, or 0.
    int held() const { return held_; }
    void select(int item);
    /// Nothing is held any more; the glows stay.
    void letGo() { held_ = 0; }
    /// Takes the glows off.
    void fillnull();

    int page() const { return page_; }
    const std::map<int, Clip*>& icons() const { return icons_; }
    Clip& icon(int item) const;
    Clip& iconState(int item) const;
    /// Hides the bar and its arrows for the end of the level.
    void hide();

private:
    struct Arrow {
        Clip& button;
        Clip& blocker;

        void setAlpha(double alpha) const;
    };

    Arrow addArrow(Clip& level, const std::string& art, const std::string& name, const std::string& blocker);
    void adoptIcons(const std::string& art, const std::string& prefix,
                    const std::function<void(int)>& pressed);
    void turnPage(int by);
    void changed(Paging::Change change);
    void layOut();

    Paging paging_;
    Clip& bar_;
    Arrow next_;
    Arrow previous_;
    std::vector<Pose> homes_;
    std::vector<Clip*> slots_;
    std::map<int, Clip*> icons_;
    std::vector<int> items_;
    int page_ = 0;
    int held_ = 0;
    int glowing_ = 0;
};

}  // namespace plumwick
