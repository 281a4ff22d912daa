/*
 * Manages a renderer's material slots, which hold shared materials until the renderer asks for its
 * own. ownCopy then replaces the slot's material with a copy and remembers it, so later calls
 * return the same one.
 */
#include "platform/render/renderer.hpp"

namespace plat {

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty())
    materials_.push_back(std::move(material));
  else
    materials_.front() = std::move(material);
}

std::shared_ptr<Material> Renderer::material() {
  // Adds an empty slot, because ownCopy needs an existing index.
  if (materials_.empty()) materials_.push_back(nullptr);
  return ownCopy(0);
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (std::size_t i = 0; i < materials_.size(); ++i) ownCopy(i);
  return materials_;
}

std::shared_ptr<Material>& Renderer::ownCopy(std::size_t index) {
  if (ownCopies_.size() < materials_.size()) ownCopies_.resize(materials_.size());
  std::shared_ptr<Material>& slot = materials_[index];
  std::shared_ptr<Material>& copy = ownCopies_[index];
  // A slot differs from its remembered copy on first use or after another material was assigned;
  // both cases call for a new copy.
  if (!slot || slot != copy) {
    copy = slot ? std::make_shared<Material>(*slot) : std::make_shared<Material>();
    copy->setName((slot ? slot->name() : std::string("Default-Material")) + " (Instance)");
    slot = copy;
  }
  return slot;
}

}  // namespace plat
