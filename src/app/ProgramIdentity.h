// How the program names itself to the toolkit and the desktop.
#pragma once

namespace velmora {

// The application's name and version, and the desktop entry the window
// belongs to. No display name is given: the window system would add it to
// every dialog title ("Gehe zu.. — Velmora"), and the titles are the
// program's own; the main window's caption names the program already.
void SetProgramIdentity();

}  // namespace velmora
