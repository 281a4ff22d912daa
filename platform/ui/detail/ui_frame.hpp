#pragma once
// The UI's part of the frame, installed once by the first canvas, graphic or
// event system enabled: in the input phase (after the input sample) the canvases
// are fitted to the screen and the current event system dispatches the pointer;
// in the layout phase the canvases are fitted again and UI elements outside any
// canvas are reported.

namespace plat::detail {

void installUiFrameHooks();

}  // namespace plat::detail
