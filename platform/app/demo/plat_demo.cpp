// The platform demo: the scene of demo_scene.hpp in a window, or headless.
//   plat_demo [--headless] [--frames N] [--size WxH] [--assets DIR]
//             [--screenshot FILE [--screenshot-frame N]]
//             [--screenshot-every N [--screenshot-dir DIR]]

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/app/app_runner.hpp"
#include "platform/app/demo/demo_scene.hpp"
#include "platform/scene/asset_folder.hpp"
#include "platform/text/parse_int.hpp"

namespace {

// Returns the exit code 2, so that main can report a bad argument and leave in one statement. It
// differs from the 1 that a failed run gives.
int usage(const char* problem) {
  std::fprintf(stderr,
               "plat_demo: %s\nusage: plat_demo [--headless] [--frames N] [--size WxH] [--assets DIR]\n"
               "                 [--screenshot FILE [--screenshot-frame N]]\n"
               "                 [--screenshot-every N [--screenshot-dir DIR]]\n",
               problem);
  return 2;
}

// Accepts 0 and up. On failure out keeps its old value, so the option's default is not disturbed.
bool number(const char* text, int& out) {
  const auto parsed = plat::tryParseInt32(text);
  if (!parsed || *parsed < 0) return false;
  out = *parsed;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  plat::AppOptions options;
  // The default folder is set before the arguments are read, so that --assets can replace it.
  plat::AssetFolder::setPath(NUV_DEMO_ASSETS);
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    // The argument is evaluated before the call, so number() has read the value by the time i
    // steps past it; the result is passed through for the test.
    auto needs = [&](bool ok) {
      ++i;
      return ok;
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames") {
      if (!value || !needs(number(value, options.frames))) return usage("--frames needs a count");
    } else if (arg == "--size") {
      // Both numbers must be read and be at least 1: "540x960" passes, while "540" or "0x960" ends
      // in the usage text.
      if (!value || std::sscanf(value, "%dx%d", &options.width, &options.height) != 2 || options.width < 1 ||
          options.height < 1)
        return usage("--size needs WIDTHxHEIGHT");
      ++i;
    } else if (arg == "--assets") {
      if (!value) return usage("--assets needs a folder");
      plat::AssetFolder::setPath(argv[++i]);
    } else if (arg == "--screenshot") {
      if (!value) return usage("--screenshot needs a file");
      options.screenshotFile = argv[++i];
    } else if (arg == "--screenshot-frame") {
      if (!value || !needs(number(value, options.screenshotFrame)))
        return usage("--screenshot-frame needs a frame");
    } else if (arg == "--screenshot-every") {
      if (!value || !needs(number(value, options.screenshotEvery)))
        return usage("--screenshot-every needs a count");
    } else if (arg == "--screenshot-dir") {
      if (!value) return usage("--screenshot-dir needs a folder");
      options.screenshotFolder = argv[++i];
    } else {
      // The temporary string lives until usage returns, so the pointer stays valid while it is
      // printed.
      return usage(("unknown option " + std::string(arg)).c_str());
    }
  }
  // Reached only when every argument was accepted; the scene must exist before the frames start.
  plat::demo::buildDemoScene();
  return plat::AppRunner::run(options);
}
