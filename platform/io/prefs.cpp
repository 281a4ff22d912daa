/*
 * Holds typed values in one map that is filled on first use, changed in memory, and written out
 * whole by save(). Getters and setters reach it through values(), which runs load() when nothing
 * is in memory: the file's text is parsed and checked member by member, and a file that fails is
 * moved aside and an empty map used. Setters refuse what could not be read back unchanged, so that
 * what save() writes passes the checks of parseValues.
 */
#include "platform/io/prefs.hpp"

#include <cmath>
#include <limits>
#include <system_error>

#include "base/log.hpp"
#include "platform/io/files.hpp"
#include "platform/io/json.hpp"

namespace plat {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "prefs.json";

// The same type as Prefs::Values.
using PrefValues = std::map<std::string, std::variant<int, float, std::string>, std::less<>>;

// Reads the values of a preference file; an empty optional (and the reason)
// when the text is not a preference file.
std::optional<PrefValues> parseValues(const std::string& text, std::string& reason) {
  JsonParseResult parsed = parseJson(text);
  if (!parsed.ok()) {
    reason = parsed.error;
    return std::nullopt;
  }
  if (!parsed.value.is_object()) {
    reason = "the text is not a JSON object";
    return std::nullopt;
  }
  PrefValues values;
  // One unfit member rejects the whole file, and the values gathered so far are dropped.
  for (const auto& [key, value] : parsed.value.items()) {
    if (value.is_number_integer()) {
      // is_number_integer() holds for unsigned numbers too, and these are compared unsigned:
      // 18446744073709551615 read as a long long would become -1 and pass the range test.
      const bool inRange = value.is_number_unsigned()
                               ? value.get<unsigned long long>() <=
                                     static_cast<unsigned long long>(std::numeric_limits<int>::max())
                               : value.get<long long>() >= std::numeric_limits<int>::min() &&
                                     value.get<long long>() <= std::numeric_limits<int>::max();
      if (!inRange) {
        reason = "member \"" + key + "\" is out of the int range";
        return std::nullopt;
      }
      values.emplace(key, value.get<int>());
    } else if (value.is_number_float()) {
      const std::optional<float> narrow = floatFromJson(value);
      if (!narrow) {
        reason = "member \"" + key + "\" is out of the float range";
        return std::nullopt;
      }
      values.emplace(key, *narrow);
    } else if (value.is_string()) {
      values.emplace(key, value.get<std::string>());
    } else {
      reason = "member \"" + key + "\" is not an int, a float or a string";
      return std::nullopt;
    }
  }
  return values;
}

// The first free name of ".corrupt", ".corrupt.1", ...: a file kept aside
// earlier is never replaced.
fs::path asidePathFor(const fs::path& path) {
  fs::path aside = fs::path(path) += ".corrupt";
  std::error_code ec;
  // The suffix joins the file name without a separator. A lookup error makes exists() return
  // false, which ends the search with that name.
  for (int n = 1; fs::exists(aside, ec); ++n) aside = fs::path(path) += ".corrupt." + std::to_string(n);
  return aside;
}

void keepAside(const fs::path& path, const std::string& reason) {
  const fs::path aside = asidePathFor(path);
  std::error_code ec;
  // Moving the file frees its name, so a later load() finds none and starts empty, and save()
  // writes a new one.
  fs::rename(path, aside, ec);
  if (ec) {
    base::Log::error("Preferences file " + path.string() + " is corrupt (" + reason +
                     "); using defaults. It could not be kept aside: " + ec.message());
  } else {
    base::Log::error("Preferences file " + path.string() + " is corrupt (" + reason + "); kept as " +
                     aside.string() + ", using defaults");
  }
}

// JSON holds only UTF-8; the dump would replace anything else, so a stored key
// or text would come back altered.
bool isUtf8(std::string_view text) {
  // dump() without an error handler throws type_error on invalid UTF-8, unlike dumpCompact and
  // dumpIndented, which substitute.
  try {
    (void)Json(std::string(text)).dump();
    return true;
  } catch (const Json::type_error&) {
    return false;
  }
}

// Whether the key and the text may be stored; logs the refusal otherwise.
bool storable(const char* operation, std::string_view key, std::string_view text = {}) {
  if (isUtf8(key) && isUtf8(text)) return true;
  base::Log::error(std::string("Prefs::") + operation + ": key " + dumpCompact(Json(std::string(key))) +
                   ": the key or the value is not valid UTF-8 and was not stored");
  return false;
}

// T follows the default's type and must be one of the variant's types; nothing is converted. After
// setInt("a", 1), getFloat("a", 0.5f) gives 0.5.
template <class T>
T getAs(const PrefValues& values, std::string_view key, T defaultValue) {
  const auto it = values.find(key);
  if (it == values.end()) return defaultValue;
  if (const T* value = std::get_if<T>(&it->second)) return *value;
  return defaultValue;
}

}  // namespace

fs::path Prefs::filePath() { return Files::persistentDataPath() / kFileName; }

Prefs::Values Prefs::load() {
  const fs::path path = filePath();
  std::error_code ec;
  if (!fs::exists(path, ec)) return {};
  std::string reason;
  const std::optional<std::string> text = Files::readAllText(path, &reason);
  if (text) {
    if (auto values = parseValues(*text, reason)) return std::move(*values);
  }
  keepAside(path, reason);
  return {};
}

Prefs::Values& Prefs::values() {
  // Asking for the file path in load() also locks the data folder in Files, so a different folder
  // must be set before the first access here.
  if (!values_) values_ = load();
  return *values_;
}

int Prefs::getInt(std::string_view key, int defaultValue) { return getAs(values(), key, defaultValue); }

void Prefs::setInt(std::string_view key, int value) {
  if (!storable("setInt", key)) return;
  // Replaces a value of another type as well, so a key's type can change.
  values().insert_or_assign(std::string(key), value);
}

float Prefs::getFloat(std::string_view key, float defaultValue) { return getAs(values(), key, defaultValue); }

void Prefs::setFloat(std::string_view key, float value) {
  if (!storable("setFloat", key)) return;
  // JSON has no form for these; storing one would corrupt the file.
  if (!std::isfinite(value)) {
    base::Log::error("Prefs::setFloat: the value of \"" + std::string(key) +
                     "\" is not finite and was not stored");
    return;
  }
  values().insert_or_assign(std::string(key), value);
}

std::string Prefs::getString(std::string_view key, std::string_view defaultValue) {
  return getAs(values(), key, std::string(defaultValue));
}

void Prefs::setString(std::string_view key, std::string_view value) {
  if (!storable("setString", key, value)) return;
  values().insert_or_assign(std::string(key), std::string(value));
}

bool Prefs::hasKey(std::string_view key) { return values().contains(key); }

void Prefs::deleteKey(std::string_view key) {
  Values& all = values();
  if (const auto it = all.find(key); it != all.end()) all.erase(it);
}

// The map stays loaded but empty, so save() then writes an empty object instead of rereading the
// file.
void Prefs::deleteAll() { values().clear(); }

bool Prefs::save() {
  Json document = Json::object();
  // values() reads the file if nothing has yet, so saving early keeps its content. The map's order
  // puts the members in key order.
  for (const auto& [key, value] : values()) {
    Json& member = document[key];
    // Floats go through jsonFromFloat for their shortest digits, 0.2 and not 0.20000000298023224,
    // and stay JSON floats, 2.0 and not 2, so parseValues restores the same type.
    if (const float* f = std::get_if<float>(&value))
      member = jsonFromFloat(*f);
    else
      std::visit([&member](const auto& v) { member = v; }, value);
  }
  const fs::path path = filePath();
  try {
    // writeAllTextAtomic needs an existing folder.
    Files::createDirectory(path.parent_path());
    Files::writeAllTextAtomic(path, dumpIndented(document) + "\n");
  } catch (const fs::filesystem_error& e) {
    base::Log::error(std::string("Prefs::save: ") + e.what());
    return false;
  }
  return true;
}

void Prefs::resetForTests() { values_.reset(); }

}  // namespace plat
