#pragma once
// A tab of the friends screen: built when the tab is chosen, onAdd() once it
// stands in the content area (it loads what the tab shows), disposed when
// another tab is chosen or the screen goes.
#include "engine/display/Sprite.h"

namespace varnholt {

class FriendTab : public engine::Sprite {
public:
    virtual void onAdd() {}
};

}  // namespace varnholt
