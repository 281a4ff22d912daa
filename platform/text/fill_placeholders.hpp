#pragma once
// Filling "%s" placeholders of translated texts.

#include <span>
#include <string>
#include <string_view>

namespace plat {

/// For each parameter in order, replaces the first "%s" of the current text with the
/// parameter, inserted literally (no character in it has a special meaning). The
/// search restarts at the beginning for each parameter, so a parameter that itself
/// holds "%s" is filled by the next one. Surplus "%s" stay; surplus parameters are dropped.
std::string fillPlaceholders(std::string_view text, std::span<const std::string> parameters);

}  // namespace plat
