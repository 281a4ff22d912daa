/*
 * Tracks enabled UI elements in a shared list and logs those that have no canvas above them.
 */
#include "platform/ui/graphic.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/detail/ui_frame.hpp"
#include "platform/ui/rect_transform.hpp"

namespace plat {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* Graphic::canvas() const { return getComponentInParent<Canvas>(true); }

void Graphic::onEnable() {
  detail::installUiFrameHooks();
  // Dropping this element's old entry before adding it keeps one entry per element, however often
  // it is enabled.
  std::erase_if(enabledGraphics_, [this](const Ref<Graphic>& g) { return !g || g.get() == this; });
  enabledGraphics_.emplace_back(this);
}

void Graphic::checkCanvases() {
  // Disabling does not touch the list, so disabled elements leave it here; destroyed ones go too,
  // before the loop dereferences the entries.
  std::erase_if(enabledGraphics_, [](const Ref<Graphic>& g) { return !g || !g->isActiveAndEnabled(); });
  for (const Ref<Graphic>& graphic : enabledGraphics_) {
    const bool hasCanvas = graphic->canvas() != nullptr;
    if (!hasCanvas && !graphic->reportedNoCanvas_)
      base::Log::error(std::string(graphic->typeName()) + " on \"" + graphic->gameObject().name() +
                       "\" has no Canvas above it: it is not drawn and takes no pointer events");
    // Finding a canvas clears the flag, so a later loss is logged again.
    graphic->reportedNoCanvas_ = !hasCanvas;
  }
}

}  // namespace plat
