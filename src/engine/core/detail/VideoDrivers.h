#pragma once
// Settings of SDL's video drivers shared by whatever starts SDL's video (the
// game's Runtime, the start failure's own window).
namespace engine::detail {

// Without a runtime folder no Wayland display can be reached, and the Wayland
// library says so on stderr while SDL looks for a display: the video drivers
// but that one are offered instead, unless the driver was chosen.
void leaveOutUnreachableWayland();

}  // namespace engine::detail
