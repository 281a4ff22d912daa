/*
 * Loads each template file on first request and keeps its root by file path, so later loads return
 * the same object while it exists.
 */
#include "platform/scene/detail/template_library.hpp"

#include "platform/core/destroy.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/core/wake_batch.hpp"
#include "platform/scene/detail/authored_file.hpp"
#include "platform/scene/detail/scene_reader.hpp"

namespace plat::detail {

GameObject& TemplateLibrary::load(const std::string& file) {
  if (const auto it = loaded_.find(file); it != loaded_.end() && it->second) return *it->second;
  // Declared before the reader, so that when a throw unwinds, the partial hierarchy is destroyed
  // while the batch is still open.
  WakeBatch batch;
  SceneReader reader(file, "the template contains itself");
  const Json document = readAuthoredFile(file);
  GameObject& root = reader.readTemplate(document);
  SceneRegistry::markAsTemplate(root);
  reader.commit();
  // Assigns rather than inserts, because an entry whose object is gone may still hold this key.
  loaded_.insert_or_assign(file, Ref<GameObject>(root));
  return root;
}

const std::string* TemplateLibrary::fileOf(const GameObject& root) {
  for (const auto& [file, ref] : loaded_) {
    if (ref.get() == &root) return &file;
  }
  return nullptr;
}

void TemplateLibrary::resetForTests() {
  for (auto& [file, ref] : loaded_) destroyImmediate(ref.get());
  loaded_.clear();
}

}  // namespace plat::detail
