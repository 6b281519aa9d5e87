#pragma once
// The chosen-server button of the login screen: the chosen server's name
// (20 pt, black) on the login-panel button look, with the arrow that says it
// opens the list. A tap re-emits TRIGGERED.
#include "login/detail/ArrowButton.h"

namespace varnholt {

class ServerSelectedView : public detail::ArrowButton {
public:
    // Shows the chosen server's name (empty while none is chosen).
    ServerSelectedView();

    // Shows the chosen server's name again.
    void update();
};

}  // namespace varnholt
