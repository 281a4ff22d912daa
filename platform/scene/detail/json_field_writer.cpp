/*
 * Turns a walk over an object's declared fields into JSON nodes. Each visit method converts one
 * value and hands it to put, which adds it to the object or array on top of stack_. beginObject
 * and beginList put an empty container and push it, so later fields land inside it until the
 * matching endObject or endList pops it. Begin and end calls therefore have to pair up.
 */
#include "platform/scene/detail/json_field_writer.hpp"

#include "platform/scene/detail/asset_library.hpp"

namespace plat::detail {

JsonFieldWriter::JsonFieldWriter(Json& object, RefText refText)
    : stack_{&object}, refText_(std::move(refText)) {}

// The container on top decides the form: an array appends and ignores the name, while an object
// assigns by name, so putting the same name twice keeps the later value.
void JsonFieldWriter::put(std::string_view name, Json value) {
  Json& top = *stack_.back();
  if (top.is_array())
    top.push_back(std::move(value));
  else
    top[std::string(name)] = std::move(value);
}

void JsonFieldWriter::visit(std::string_view name, bool& value) { put(name, value); }
void JsonFieldWriter::visit(std::string_view name, std::int32_t& value) { put(name, value); }
void JsonFieldWriter::visit(std::string_view name, std::int64_t& value) { put(name, value); }
void JsonFieldWriter::visit(std::string_view name, float& value) { put(name, jsonFromFloat(value)); }
void JsonFieldWriter::visit(std::string_view name, double& value) { put(name, value); }
void JsonFieldWriter::visit(std::string_view name, std::string& value) { put(name, value); }
void JsonFieldWriter::visit(std::string_view name, Vector2& value) {
  put(name, Json::array({jsonFromFloat(value.x), jsonFromFloat(value.y)}));
}
void JsonFieldWriter::visit(std::string_view name, Vector2Int& value) {
  put(name, Json::array({value.x, value.y}));
}
void JsonFieldWriter::visit(std::string_view name, Vector3& value) {
  put(name, Json::array({jsonFromFloat(value.x), jsonFromFloat(value.y), jsonFromFloat(value.z)}));
}
void JsonFieldWriter::visit(std::string_view name, Vector4& value) {
  put(name, Json::array({jsonFromFloat(value.x), jsonFromFloat(value.y), jsonFromFloat(value.z),
                         jsonFromFloat(value.w)}));
}
void JsonFieldWriter::visit(std::string_view name, Quaternion& value) {
  put(name, Json::array({jsonFromFloat(value.x), jsonFromFloat(value.y), jsonFromFloat(value.z),
                         jsonFromFloat(value.w)}));
}
void JsonFieldWriter::visit(std::string_view name, Color& value) {
  put(name, Json::array({jsonFromFloat(value.r), jsonFromFloat(value.g), jsonFromFloat(value.b),
                         jsonFromFloat(value.a)}));
}

// Falls back to the plain number when value is negative, past the end of names or at an empty
// name: with names {"A", "", "C"}, 2 is written as "C", 1 as 1 and 5 as 5.
void JsonFieldWriter::visitEnum(std::string_view name, int& value, std::span<const std::string_view> names) {
  if (value >= 0 && static_cast<std::size_t>(value) < names.size() && !names[value].empty()) {
    put(name, std::string(names[value]));
  } else {
    put(name, value);
  }
}

void JsonFieldWriter::visitRef(std::string_view name, UntypedRef& ref, const RefType&) {
  put(name, refText_(ref.object()));
}

void JsonFieldWriter::visitAsset(std::string_view name, std::shared_ptr<Asset>& asset,
                                 const std::type_info&) {
  if (!asset) {
    put(name, nullptr);
    return;
  }
  // referenceOf may yield an empty string; the name behind "asset:" is then written instead.
  const std::string reference = AssetLibrary::referenceOf(*asset);
  put(name, reference.empty() ? "asset:" + asset->name() : reference);
}

bool JsonFieldWriter::beginObject(std::string_view name) {
  put(name, Json::object());
  Json& top = *stack_.back();
  // Points at the container inside its parent, not at a copy. The pointer stays valid because the
  // parent gains nothing until this entry is popped.
  stack_.push_back(top.is_array() ? &top.back() : &top[std::string(name)]);
  return true;
}

void JsonFieldWriter::endObject() { stack_.pop_back(); }

std::size_t JsonFieldWriter::beginList(std::string_view name, std::size_t size) {
  put(name, Json::array());
  Json& top = *stack_.back();
  stack_.push_back(top.is_array() ? &top.back() : &top[std::string(name)]);
  return size;
}

void JsonFieldWriter::endList() { stack_.pop_back(); }

}  // namespace plat::detail
