/*
 * Picks a clip and plays it on a throwaway object at the break, at most once per moment if so
 * configured.
 */
#include "platform/demolition/demolition_sound.hpp"

#include "platform/core/destroy.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"

namespace plat {

void DemolitionSound::play(Vector3 position) {
  if (!demolition.enable) return;
  std::shared_ptr<AudioClip> clip = demolition.clip;
  // With three clips, successive picks are 0, 1, 2, 0.
  if (!demolition.clips.empty()) clip = demolition.clips[nextClip_++ % demolition.clips.size()];
  if (!clip) return;
  if (demolition.once) {
    // The fixed-step flag keeps a physics step distinct from the frame update around it.
    const Moment now{Time::frameCount(), Time::inFixedTimeStep(), Time::time()};
    if (lastPlayed_ == now) return;
    lastPlayed_ = now;
  }
  GameObject& object = GameObject::create("DemolitionSound");
  object.transform().setPosition(position);
  auto& source = object.addComponent<AudioSource>();
  source.setPlayOnAwake(false);
  source.setClip(clip);
  source.setVolume(baseVolume);
  source.play();
  destroy(object, clip->length());
  // Dropping ended sources here keeps the shared list from growing without bound.
  std::erase_if(playingSources_, [](const Ref<AudioSource>& s) { return !s; });
  playingSources_.emplace_back(&source);
}

}  // namespace plat
