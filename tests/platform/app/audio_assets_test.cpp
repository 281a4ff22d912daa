/*
 * Compares the length stated in each clip's JSON with the duration computed from the WAV file of
 * the same name, then checks that a fixed list of sounds is present.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/audio/audio_clip.hpp"
#include "platform/io/json.hpp"

namespace plat {
namespace {

// The sounds of assets/audio: each clip's length is its WAV file's duration,
// and the sounds the game needs are all there.
TEST(AudioAssets, EveryClipHasAWavFileOfItsLength) {
  const std::filesystem::path folder = std::filesystem::path(NUV_ASSETS) / "audio";
  std::set<std::string> clips;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string file = entry.path().filename().string();
    // The WAV files lie in the same folder, so only names with this ending count as clips; what
    // precedes it is the clip's name.
    if (!file.ends_with(".clip.json")) continue;
    const std::string name = file.substr(0, file.size() - std::string(".clip.json").size());
    clips.insert(name);
    SCOPED_TRACE(name);
    const auto clip = AudioClip::fromJson(Json::parse(std::ifstream(entry.path())), name);
    ASSERT_NE(clip, nullptr);

    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    ASSERT_NE(SDL_LoadWAV((folder / (name + ".wav")).c_str(), &spec, &data, &bytes), nullptr)
        << SDL_GetError();
    // Bytes per second are rate x channels x bytes per sample: 16-bit stereo at 44100 Hz has
    // 176400, so 88200 bytes last 0.5 s.
    const double seconds =
        static_cast<double>(bytes) / (spec.freq * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8));
    SDL_FreeWAV(data);
    EXPECT_NEAR(clip->length(), seconds, 0.001);
  }
  const std::set<std::string> needed = {"hook_shot", "hook_hit", "rope_pull", "crumble", "crash",
                                        "coin",      "purchase", "win",       "lose",    "click"};
  // Further clips may exist; only a missing one fails.
  for (const std::string& name : needed) EXPECT_TRUE(clips.contains(name)) << name;
}

}  // namespace
}  // namespace plat
