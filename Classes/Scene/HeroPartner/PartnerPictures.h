#pragma once

#include "engine/base/Retained.h"

class CUITableView;
class CUITableViewDataSource;
class CUITableViewDelegate;
class HeroPartner;

namespace engine {
class Node;
class Sprite;
} // namespace engine

// What the partner screen and the hero-info detail page draw alike: the strip of partner
// figures over the picture area, one figure, and the empty look of the six equipment places.
// Main thread only.
class PartnerPictures {
public:
    // The picture strip: the area's size as its window, at the area's position, horizontal, with
    // no deceleration (its screen snaps it to whole pictures); null without an area. It is empty
    // until reloaded: a screen that tells its strips apart asks for cells once it holds this one.
    static CUITableView* createStrip(CUITableViewDataSource* source, CUITableViewDelegate* delegate,
                                     const engine::Node* area);
    // The partner's figure scaled to `height`, centred at (125, 125); a picture without height (a
    // missing file) keeps its own size; an empty sprite without a partner.
    static engine::Sprite* createFigure(const HeroPartner* partner, float height);

    // A holder's places 1 to Holder::kPlaceCount (equipPlace) and their empty pictures
    // (emptyPlace): what the places show as loaded is kept, and given back.
    template <class Holder>
    static void keepEmptyPlaces(Holder& holder)
    {
        for (int place = 1; place <= Holder::kPlaceCount; ++place) {
            keepEmptyPlace(holder.equipPlace(place), holder.emptyPlace[place - 1]);
        }
    }
    template <class Holder>
    static void restoreEmptyPlaces(const Holder& holder)
    {
        for (int place = 1; place <= Holder::kPlaceCount; ++place) {
            restoreEmptyPlace(holder.equipPlace(place), holder.emptyPlace[place - 1]);
        }
    }

private:
    static void keepEmptyPlace(engine::Sprite* place, engine::Retained<engine::Sprite>& empty);
    static void restoreEmptyPlace(engine::Sprite* place, const engine::Sprite* empty);
};
