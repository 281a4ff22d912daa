/*
 * Fills an object's fields from a JSON object as the fields are visited by name. Each visit asks
 * take for its value in the context on top of stack_; beginObject and beginList push a context,
 * endObject and endList pop it. A member absent from the JSON leaves its field unchanged. The
 * Values pass reads plain values and assets, checks the form of object references and rejects
 * unknown members; the other pass resolves the object references. Values must run first, because
 * the other pass relies on its checks.
 */
#include "platform/scene/detail/json_field_reader.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "platform/scene/authored_data_error.hpp"

namespace plat::detail {

namespace {

// The words carry their article because they are put straight after "got" in error messages.
const char* kindOf(const Json& json) {
  switch (json.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "an integer";
    case Json::value_t::number_float:
      return "a number";
    default:
      return "an unsupported value";
  }
}

// Looks only at how the text starts: "#door" and "prefab:Door" pass, "door" does not. Whether the
// rest names anything is left to the resolver.
bool isObjectReference(std::string_view text) { return text.starts_with('#') || text.starts_with("prefab:"); }

// A NUL would cut the file name of a "prefab:" or asset reference short.
bool hasNul(const Json& text) { return text.get_ref<const std::string&>().find('\0') != std::string::npos; }

// The integer when the JSON value is one that fits 64 bits.
std::optional<std::int64_t> toInt64(const Json& json) {
  // A number stored as floating point is refused even when it is whole, such as 2.0.
  if (!json.is_number_integer()) return std::nullopt;
  // Unsigned values above the signed maximum would change value in the conversion:
  // 9223372036854775808 gives none here.
  if (json.is_number_unsigned() &&
      json.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    return std::nullopt;
  }
  return json.get<std::int64_t>();
}

// The member and its position among the object's members (objects keep their
// members in file order), or none.
std::optional<std::pair<const Json*, std::size_t>> findMember(const Json& object, std::string_view name) {
  // Walks the members in order because the position is needed as well as the value: it is the
  // index into Context::used.
  std::size_t i = 0;
  for (auto it = object.begin(); it != object.end(); ++it, ++i) {
    if (it.key() == name) return std::pair<const Json*, std::size_t>{&it.value(), i};
  }
  return std::nullopt;
}

bool fitsInt32(std::int64_t value) {
  return value >= std::numeric_limits<std::int32_t>::min() &&
         value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

JsonFieldReader::JsonFieldReader(const Json& object, std::string_view source, std::string pointer,
                                 std::string_view owner, ReferenceResolver& resolver, Pass pass,
                                 std::span<const std::string_view> handled)
    : source_(source), owner_(owner), resolver_(resolver), pass_(pass), handled_(handled) {
  Context top{&object, std::move(pointer), std::vector<bool>(object.size(), false)};
  // Members the caller has dealt with count as used from the start, or finish would report them as
  // unknown. With {"type": "Door", "speed": 2} and "type" handled, the flags start as true, false.
  for (std::string_view name : handled) {
    if (const auto member = findMember(object, name)) top.used[member->second] = true;
  }
  stack_.push_back(std::move(top));
}

// To be called after the last field has been visited: a top-level member that nothing has taken by
// then is an error.
void JsonFieldReader::finish() {
  if (pass_ == Pass::Values) checkUnknownMembers(stack_.front());
}

void JsonFieldReader::checkUnknownMembers(const Context& context) const {
  // Contexts of absent lists hold no JSON, and arrays have no member names, so neither has
  // anything to check.
  if (context.json == nullptr || !context.json->is_object()) return;
  std::size_t i = 0;
  for (auto it = context.json->begin(); it != context.json->end(); ++it, ++i) {
    if (!context.used[i]) {
      // Stops at the first unknown member in file order. In a context at "/components/0", a
      // misspelt "sped" is reported at "/components/0/sped".
      throw AuthoredDataError(source_ + ": " + context.pointer + "/" + jsonPointerToken(it.key()) +
                              ": unknown member of " + owner_);
    }
  }
}

// Finds the JSON value for the field being visited, or null when there is none. In an object it
// looks up the name and marks the member as used; in an array it ignores the name and hands out
// the elements in order.
const Json* JsonFieldReader::take(std::string_view name) {
  Context& top = stack_.back();
  // Within a list that the JSON leaves out, every element reads as absent.
  if (top.json == nullptr) return nullptr;
  if (top.json->is_array()) {
    // Steps on even past the end, since pointerOf counts on exactly one step for each take. For an
    // array of two, the third take returns null and leaves next at 3.
    const std::size_t index = top.next++;
    return index < top.json->size() ? &(*top.json)[index] : nullptr;
  }
  // The caller's own members ("type" of a component) are no field's value.
  if (stack_.size() == 1 && std::find(handled_.begin(), handled_.end(), name) != handled_.end())
    return nullptr;
  const auto member = findMember(*top.json, name);
  if (!member) return nullptr;
  top.used[member->second] = true;
  return member->first;
}

std::string JsonFieldReader::pointerOf(std::string_view name) const {
  const Context& top = stack_.back();
  // take has already moved next on, so the current element is one back: for the first element next
  // is 1 and the path ends in "/0". Call this only after take.
  if (top.json != nullptr && top.json->is_array()) return top.pointer + "/" + std::to_string(top.next - 1);
  return top.pointer + "/" + jsonPointerToken(name);
}

void JsonFieldReader::fail(std::string_view name, std::string_view problem) const {
  // Throws, so the code after a call to fail can rely on the condition just tested.
  throw AuthoredDataError(source_ + ": " + pointerOf(name) + ": " + std::string(problem));
}

void JsonFieldReader::visit(std::string_view name, bool& value) {
  // take comes before the pass test, here and in the other visits, so that a list moves on to its
  // next element even in a pass that ignores the value. Otherwise later references in the same
  // list would read the wrong element.
  const Json* json = take(name);
  if (json == nullptr || pass_ != Pass::Values) return;
  if (!json->is_boolean()) fail(name, std::string("expected true or false, got ") + kindOf(*json));
  value = json->get<bool>();
}

void JsonFieldReader::visit(std::string_view name, std::int32_t& value) {
  const Json* json = take(name);
  if (json == nullptr || pass_ != Pass::Values) return;
  // Tested apart from the range so that each mistake gets its own message: 1.5 is no integer,
  // while 2147483648 is one but lies beyond the 32-bit maximum of 2147483647.
  if (!json->is_number_integer()) fail(name, std::string("expected an integer, got ") + kindOf(*json));
  const std::optional<std::int64_t> wide = toInt64(*json);
  if (!wide || !fitsInt32(*wide)) fail(name, "the integer is out of the 32-bit range");
  value = static_cast<std::int32_t>(*wide);
}

void JsonFieldReader::visit(std::string_view name, std::int64_t& value) {
  const Json* json = take(name);
  if (json == nullptr || pass_ != Pass::Values) return;
  if (!json->is_number_integer()) fail(name, std::string("expected an integer, got ") + kindOf(*json));
  const std::optional<std::int64_t> wide = toInt64(*json);
  // Reached by unsigned values above the signed 64-bit maximum, for which toInt64 gives none.
  if (!wide) fail(name, "the integer is out of the 64-bit range");
  value = *wide;
}

void JsonFieldReader::visit(std::string_view name, float& value) {
  const Json* json = take(name);
  if (json == nullptr || pass_ != Pass::Values) return;
  // Integers count as numbers too, so a member written as 2 can fill a float field.
  if (!json->is_number()) fail(name, std::string("expected a number, got ") + kindOf(*json));
  const std::optional<float> narrow = floatFromJson(*json);
  if (!narrow) fail(name, "the number is out of the float range");
  value = *narrow;
}

void JsonFieldReader::visit(std::string_view name, double& value) {
  const Json* json = take(name);
  if (json == nullptr || pass_ != Pass::Values) return;
  if (!json->is_number()) fail(name, std::string("expected a number, got ") + kindOf(*json));
  value = json->get<double>();
}

void JsonFieldReader::visit(std::string_view name, std::string& value) {
  const Json* json = take(name);
  if (json == nullptr || pass_ != Pass::Values) return;
  if (!json->is_string()) fail(name, std::string("expected a string, got ") + kindOf(*json));
  value = json->get<std::string>();
}

// Reads between minimum and out.size() numbers. Entries of out beyond the end of the JSON array
// keep what the caller put there, which is how an optional last number gets its default. The
// callers pass a local array and assign the field afterwards, so a failure halfway leaves the
// field as it was.
void JsonFieldReader::readFloats(std::string_view name, const Json& json, std::span<float> out,
                                 std::size_t minimum) {
  // The wording "minimum or size" fits bounds that differ by one, as with the 3 or 4 numbers of a
  // colour.
  const std::string expected = minimum == out.size()
                                   ? "expected an array of " + std::to_string(out.size()) + " numbers"
                                   : "expected an array of " + std::to_string(minimum) + " or " +
                                         std::to_string(out.size()) + " numbers";
  if (!json.is_array() || json.size() < minimum || json.size() > out.size()) {
    fail(name,
         expected + ", got " + (json.is_array() ? std::to_string(json.size()) + " elements" : kindOf(json)));
  }
  for (std::size_t i = 0; i < json.size(); ++i) {
    if (!json[i].is_number())
      fail(name, expected + ", element " + std::to_string(i) + " is " + kindOf(json[i]));
    const std::optional<float> narrow = floatFromJson(json[i]);
    if (!narrow) fail(name, "a number is out of the float range");
    out[i] = *narrow;
  }
}

void JsonFieldReader::visit(std::string_view name, Vector2& value) {
  const Json* json = take(name);
  if (json == nullptr || pass_ != Pass::Values) return;
  std::array<float, 2> v{};
  readFloats(name, *json, v, 2);
  value = Vector2(v[0], v[1]);
}

void JsonFieldReader::visit(std::string_view name, Vector2Int& value) {
  const Json* json = take(name);
  if (json == nullptr || pass_ != Pass::Values) return;
  // The array and size tests come first because the element tests index 0 and 1.
  if (!json->is_array() || json->size() != 2 || !(*json)[0].is_number_integer() ||
      !(*json)[1].is_number_integer()) {
    fail(name, std::string("expected an array of 2 integers, got ") + kindOf(*json));
  }
  // Both numbers are gathered before the field is assigned, so a bad second one does not leave it
  // half changed.
  std::array<int, 2> v{};
  for (std::size_t i = 0; i < 2; ++i) {
    const std::optional<std::int64_t> wide = toInt64((*json)[i]);
    if (!wide || !fitsInt32(*wide)) fail(name, "an integer is out of the 32-bit range");
    v[i] = static_cast<int>(*wide);
  }
  value = Vector2Int(v[0], v[1]);
}

void JsonFieldReader::visit(std::string_view name, Vector3& value) {
  const Json* json = take(name);
  if (json == nullptr || pass_ != Pass::Values) return;
  std::array<float, 3> v{};
  readFloats(name, *json, v, 3);
  value = Vector3(v[0], v[1], v[2]);
}

void JsonFieldReader::visit(std::string_view name, Vector4& value) {
  const Json* json = take(name);
  if (json == nullptr || pass_ != Pass::Values) return;
  std::array<float, 4> v{};
  readFloats(name, *json, v, 4);
  value = Vector4(v[0], v[1], v[2], v[3]);
}

void JsonFieldReader::visit(std::string_view name, Quaternion& value) {
  const Json* json = take(name);
  if (json == nullptr || pass_ != Pass::Values) return;
  std::array<float, 4> v{};
  readFloats(name, *json, v, 4);
  // The four numbers are passed on in file order and as written, with no normalising step here.
  value = Quaternion(v[0], v[1], v[2], v[3]);
}

void JsonFieldReader::visit(std::string_view name, Color& value) {
  const Json* json = take(name);
  if (json == nullptr || pass_ != Pass::Values) return;
  // Alpha starts at 1 and may be left out: [1, 0.5, 0] becomes (1, 0.5, 0, 1), while a fourth
  // number replaces it.
  std::array<float, 4> v{0.0f, 0.0f, 0.0f, 1.0f};
  readFloats(name, *json, v, 3);
  value = Color(v[0], v[1], v[2], v[3]);
}

void JsonFieldReader::visitEnum(std::string_view name, int& value, std::span<const std::string_view> names) {
  const Json* json = take(name);
  if (json == nullptr || pass_ != Pass::Values) return;
  // An enum that comes without names is read as its integer value.
  if (names.empty()) {
    const std::optional<std::int64_t> wide = toInt64(*json);
    if (!wide || !fitsInt32(*wide)) fail(name, std::string("expected an integer, got ") + kindOf(*json));
    value = static_cast<int>(*wide);
    return;
  }
  std::string allowed;
  for (std::string_view n : names) {
    // An empty name marks a value that cannot be written in data, so it is left out of the list in
    // the error messages.
    if (n.empty()) continue;
    allowed += allowed.empty() ? "" : ", ";
    allowed += n;
  }
  if (!json->is_string()) fail(name, std::string("expected one of ") + allowed + ", got " + kindOf(*json));
  const std::string& text = json->get_ref<const std::string&>();
  // The position in names is the enum's value, so empty names still count: with "Red", "", "Blue",
  // the text "Blue" gives 2. The comparison is exact, including upper and lower case.
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!names[i].empty() && names[i] == text) {
      value = static_cast<int>(i);
      return;
    }
  }
  fail(name, "\"" + text + "\" is not one of " + allowed);
}

void JsonFieldReader::visitRef(std::string_view name, UntypedRef& ref, const RefType& type) {
  const Json* json = take(name);
  if (json == nullptr) return;
  // This pass checks only the form of the reference and leaves ref alone, even for null; the
  // assignment happens in the other pass.
  if (pass_ == Pass::Values) {
    if (json->is_null()) return;
    if (!json->is_string() || !isObjectReference(json->get_ref<const std::string&>())) {
      fail(name,
           "expected null or a reference (\"#id/child/path\" or \"prefab:NAME\") to a " + type.typeName());
    }
    if (hasNul(*json)) fail(name, "a reference may not contain a NUL character");
    return;
  }
  if (json->is_null()) {
    // An explicit null clears the reference, unlike an absent member, which keeps what the field
    // held.
    ref.assign(nullptr);
    return;
  }
  std::string problem;
  // Taking the text as a string without a test relies on the Values pass having accepted this same
  // member.
  Object* target = resolver_.resolve(json->get_ref<const std::string&>(), type, problem);
  if (target == nullptr) fail(name, problem);
  ref.assign(target);
}

void JsonFieldReader::visitAsset(std::string_view name, std::shared_ptr<Asset>& asset,
                                 const std::type_info& type) {
  const Json* json = take(name);
  if (json == nullptr || pass_ != Pass::Values) return;
  if (json->is_null()) {
    asset.reset();
    return;
  }
  // Asks only for a colon somewhere in the text; what the prefix means is for the resolver to
  // decide.
  if (!json->is_string() || json->get_ref<const std::string&>().find(':') == std::string::npos) {
    fail(name, "expected null or an asset reference (\"asset:PATH\" or \"PREFIX:NAME\")");
  }
  if (hasNul(*json)) fail(name, "a reference may not contain a NUL character");
  std::string problem;
  std::shared_ptr<Asset> found = resolver_.resolveAsset(json->get_ref<const std::string&>(), type, problem);
  if (!found) fail(name, problem);
  // Assigned only once the asset is found, so a failed lookup leaves the field's earlier asset in
  // place.
  asset = std::move(found);
}

bool JsonFieldReader::beginObject(std::string_view name) {
  const Json* json = take(name);
  // Nothing is pushed in this case, so the caller must call endObject only after a true result;
  // otherwise it would pop the enclosing context.
  if (json == nullptr) return false;
  if (!json->is_object()) fail(name, std::string("expected an object, got ") + kindOf(*json));
  // pointerOf runs before the push, while the parent is still on top, so the path is built from
  // the parent's.
  stack_.push_back({json, pointerOf(name), std::vector<bool>(json->size(), false)});
  return true;
}

void JsonFieldReader::endObject() {
  // Must come before the pop, which discards the flags of the members used.
  if (pass_ == Pass::Values) checkUnknownMembers(stack_.back());
  stack_.pop_back();
}

std::size_t JsonFieldReader::beginList(std::string_view name, std::size_t size) {
  const Json* json = take(name);
  if (json == nullptr) {
    // A context is pushed even for an absent list, so endList is due after every beginList that
    // returns. The caller gets its own size back: a field with 3 elements still has 3 visited, and
    // take returns null for each, which keeps their values.
    stack_.push_back({nullptr, {}, {}});
    return size;
  }
  if (!json->is_array()) fail(name, std::string("expected an array, got ") + kindOf(*json));
  stack_.push_back({json, pointerOf(name), {}});
  // The JSON decides the count when the list is present; an empty array gives 0.
  return json->size();
}

void JsonFieldReader::endList() { stack_.pop_back(); }

}  // namespace plat::detail
