/*
 * Journals gameplay events and answers remote-value reads from a local file. The event methods
 * only write a journal entry and keep nothing in the object. Each remote getter asks remote for
 * the stored value, converts it by its own rules and falls back to the caller's default when that
 * fails. The file is loaded on the first read and the result kept, so later edits to it are not
 * seen by the same object.
 */
#include "platform/sdk/local_publisher_analytics.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/log.hpp"
#include "platform/io/files.hpp"
#include "platform/sdk/sdk_journal.hpp"
#include "platform/text/parse_int.hpp"

namespace plat {

namespace {

constexpr std::string_view journalName = "publisher";

Json parametersJson(const AnalyticsParameters& parameters) {
  Json out = Json::object();
  // A repeated name keeps its last value, since assignment replaces the entry.
  for (const NamedNumber& p : parameters) out[p.name] = p.value;
  return out;
}

// An integral JSON number or numeric string within [low, high].
template <class Int>
std::optional<Int> integral(const Json& value) {
  constexpr auto low = std::numeric_limits<Int>::min();
  constexpr auto high = std::numeric_limits<Int>::max();
  // is_number_integer is also true for unsigned values, and reading a very large one as a signed
  // 64-bit number would wrap, so those take the next branch.
  if (value.is_number_integer() && !value.is_number_unsigned()) {
    const auto v = value.get<std::int64_t>();
    if (v >= low && v <= high) return static_cast<Int>(v);
  } else if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (v <= static_cast<std::uint64_t>(high)) return static_cast<Int>(v);
  } else if (value.is_number_float()) {
    // -low is a power of two, exact as a double, so "< -low" excludes every value that overflows.
    const double v = value.get<double>();
    // For 32 bits, 5.0 gives 5, 5.5 fails the trunc test and 2147483648.0 equals -low and is
    // refused. For 64 bits the maximum rounds up as a double, so comparing with it would let an
    // overflowing value reach the cast.
    if (std::isfinite(v) && v == std::trunc(v) && v >= static_cast<double>(low) &&
        v < -static_cast<double>(low))
      return static_cast<Int>(v);
  } else if (value.is_string()) {
    const std::string& s = value.get_ref<const std::string&>();
    if constexpr (sizeof(Int) == 4) {
      return tryParseInt32(s);
    } else {
      Int v{};
      const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
      // The whole string must be used up: "12" gives 12, "12x" stops early, and "+5" or " 5" fails
      // because from_chars takes neither a plus sign nor leading space.
      if (error == std::errc() && end == s.data() + s.size() && !s.empty()) return v;
    }
  }
  return std::nullopt;
}

}  // namespace

void LocalPublisherAnalytics::levelStarted(int level, const AnalyticsParameters& parameters) {
  // The parameter hides the method of the same name, hence the explicit this.
  this->level("levelStarted", level, parameters);
}
void LocalPublisherAnalytics::levelCompleted(int level, const AnalyticsParameters& parameters) {
  this->level("levelCompleted", level, parameters);
}
void LocalPublisherAnalytics::levelFailed(int level, const AnalyticsParameters& parameters) {
  this->level("levelFailed", level, parameters);
}

void LocalPublisherAnalytics::customEvent(const std::string& name, int level,
                                          const AnalyticsParameters& parameters) {
  SdkJournal::record(journalName, "customEvent",
                     Json{{"name", name}, {"level", level}, {"parameters", parametersJson(parameters)}});
}

void LocalPublisherAnalytics::transaction(const std::string& type, int level, std::int64_t amount,
                                          std::int64_t finalAmount, const std::string& source) {
  SdkJournal::record(journalName, "transaction",
                     Json{{"type", type},
                          {"level", level},
                          {"amount", amount},
                          {"finalAmount", finalAmount},
                          {"source", source}});
}

void LocalPublisherAnalytics::level(const char* call, int level, const AnalyticsParameters& parameters) {
  SdkJournal::record(journalName, call, Json{{"level", level}, {"parameters", parametersJson(parameters)}});
}

std::string LocalPublisherAnalytics::remoteString(const std::string& key, const std::string& defaultValue) {
  const Json* value = remote(key);
  // Without the null test, an explicit null would reach dumpCompact and come back as text instead
  // of the default.
  if (value == nullptr || value->is_null()) return defaultValue;
  if (value->is_string()) return value->get<std::string>();
  return dumpCompact(*value);
}

std::int32_t LocalPublisherAnalytics::remoteInt(const std::string& key, std::int32_t defaultValue) {
  const Json* value = remote(key);
  // A value that does not convert, such as 2.5 or true, gives the default just as a missing key
  // does.
  return value == nullptr ? defaultValue : integral<std::int32_t>(*value).value_or(defaultValue);
}

std::int64_t LocalPublisherAnalytics::remoteLong(const std::string& key, std::int64_t defaultValue) {
  const Json* value = remote(key);
  return value == nullptr ? defaultValue : integral<std::int64_t>(*value).value_or(defaultValue);
}

float LocalPublisherAnalytics::remoteFloat(const std::string& key, float defaultValue) {
  const Json* value = remote(key);
  if (value == nullptr) return defaultValue;
  double v = 0.0;
  if (value->is_number()) {
    v = value->get<double>();
  } else if (value->is_string()) {
    const std::string& s = value->get_ref<const std::string&>();
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || error != std::errc() || end != s.data() + s.size()) return defaultValue;
  } else {
    return defaultValue;
  }
  // from_chars accepts "inf" and "nan", which the finite test refuses. 1e39 is finite as a double
  // but above the float maximum of about 3.4e38, so it is refused before the cast.
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return defaultValue;
  return static_cast<float>(v);
}

bool LocalPublisherAnalytics::remoteBool(const std::string& key, bool defaultValue) {
  const Json* value = remote(key);
  if (value == nullptr) return defaultValue;
  if (value->is_boolean()) return value->get<bool>();
  if (value->is_string()) {
    const std::string& s = value->get_ref<const std::string&>();
    // The match is exact, so "True", "1" and the number 1 all give the default.
    if (s == "true") return true;
    if (s == "false") return false;
  }
  return defaultValue;
}

std::filesystem::path LocalPublisherAnalytics::remoteConfigPath() {
  return Files::persistentDataPath() / remoteConfigFileName;
}

const Json* LocalPublisherAnalytics::remote(const std::string& key) {
  if (!remoteValues_) {
    // Set before the file is touched, so a missing or unusable file is not tried, or logged, again
    // on later reads.
    remoteValues_ = Json::object();
    const std::filesystem::path path = remoteConfigPath();
    std::error_code ignored;
    // With an error code exists does not throw; if the check itself fails it returns false and the
    // file counts as missing.
    if (std::filesystem::exists(path, ignored)) {
      std::string error;
      const std::optional<std::string> text = Files::readAllText(path, &error);
      JsonParseResult parsed = text ? parseJson(*text) : JsonParseResult{Json(), error};
      if (parsed.ok() && parsed.value.is_object())
        remoteValues_ = std::move(parsed.value);
      else
        base::Log::error("LocalPublisherAnalytics: " + path.string() + " is not a JSON object (" +
                         (parsed.ok() ? std::string("another value") : parsed.error) +
                         "); every remote value takes its default");
    }
  }
  const auto found = remoteValues_->find(key);
  // The pointer refers into remoteValues_, which is not changed once loaded, so it stays valid
  // while this object lives unmoved and unassigned.
  return found == remoteValues_->end() ? nullptr : &*found;
}

}  // namespace plat
