#include "platform/io/detail/json_dom_builder.hpp"

#include <algorithm>
#include <unordered_map>

namespace plat::detail {

namespace {

// Up to this many members, names are compared pairwise rather than sorted.
constexpr std::size_t kSmallObject = 8;

bool hasRepeatedNames(const Json::object_t& members) {
  if (members.size() <= kSmallObject) {
    for (auto a = members.begin(); a != members.end(); ++a)
      for (auto b = a + 1; b != members.end(); ++b)
        if (a->first == b->first) return true;
    return false;
  }
  std::vector<const std::string*> names;
  names.reserve(members.size());
  for (const auto& member : members) names.push_back(&member.first);
  std::sort(names.begin(), names.end(), [](const std::string* a, const std::string* b) { return *a < *b; });
  return std::adjacent_find(names.begin(), names.end(), [](const std::string* a, const std::string* b) {
           return *a == *b;
         }) != names.end();
}

// A name given twice keeps its first place and takes its last value, as the
// library's own parser does.
void mergeRepeatedNames(Json::object_t& members) {
  Json::object_t merged;
  std::unordered_map<std::string, std::size_t> place;
  for (auto& [name, value] : members) {
    const auto [at, added] = place.try_emplace(name, merged.size());
    if (added)
      merged.emplace_back(name, std::move(value));
    else
      (merged.begin() + static_cast<std::ptrdiff_t>(at->second))->second = std::move(value);
  }
  members = std::move(merged);
}

std::string withoutLibraryPrefix(std::string_view what) {
  // "[json.exception.parse_error.101] parse error at line 1, ..." -> "parse error at line 1, ..."
  const std::size_t end = what.find("] ");
  return std::string(end == std::string_view::npos ? what : what.substr(end + 2));
}

}  // namespace

Json* JsonDomBuilder::put(Json value) {
  if (open_.empty()) {
    root_ = std::move(value);
    return &root_;
  }
  Json& parent = *open_.back();
  if (parent.is_array()) {
    auto& elements = parent.get_ref<Json::array_t&>();
    elements.push_back(std::move(value));
    return &elements.back();
  }
  // key() appended the member this value belongs to.
  Json& slot = parent.get_ref<Json::object_t&>().back().second;
  slot = std::move(value);
  return &slot;
}

bool JsonDomBuilder::open(Json container) {
  if (open_.size() >= maxDepth_) {
    error_ = "arrays and objects nest deeper than " + std::to_string(maxDepth_) + " levels";
    return false;
  }
  open_.push_back(put(std::move(container)));
  return true;
}

bool JsonDomBuilder::key(std::string& name) {
  // Appended as it comes; a repeated name is merged when the object closes.
  open_.back()->get_ref<Json::object_t&>().emplace_back(std::move(name), nullptr);
  return true;
}

bool JsonDomBuilder::end_object() {
  auto& members = open_.back()->get_ref<Json::object_t&>();
  if (hasRepeatedNames(members)) mergeRepeatedNames(members);
  open_.pop_back();
  return true;
}

bool JsonDomBuilder::end_array() {
  open_.pop_back();
  return true;
}

bool JsonDomBuilder::parse_error(std::size_t position, const std::string&,
                                 const nlohmann::json::exception& e) {
  error_ = withoutLibraryPrefix(e.what());
  errorPosition_ = position;
  return false;
}

}  // namespace plat::detail
