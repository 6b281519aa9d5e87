#pragma once
// SDL and its satellite libraries unload the libraries they opened themselves
// (the GL and EGL drivers when a renderer goes, the X11 extensions and the
// sound drivers when a subsystem quits). What those kept for the process is
// then reported by the sanitised build's leak checker at exit with frames it
// can no longer name, so no suppression of a system library can match them.
// Called before each such unload: every library loaded by then stays loaded
// until the process ends, as the system's own libraries do.
namespace engine::detail {

void keepLibrariesLoaded();

}  // namespace engine::detail
