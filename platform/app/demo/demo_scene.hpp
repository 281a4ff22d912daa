#pragma once
// The scene of the platform demo, built in code: a small building of coloured
// boxes on the ground under a sun, a camera, and a portrait UI canvas with a
// progress bar (an image filled by the share of boxes tapped), a label and a
// reset button. Tapping a box (a press is a touch) knocks it up and recolours
// it with a click sound.

namespace plat::demo {

void buildDemoScene();

}  // namespace plat::demo
