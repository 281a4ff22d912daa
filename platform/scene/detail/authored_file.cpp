/*
 * Turns a path relative to the asset folder into a parsed JSON document, with every failure on the
 * way thrown as an AuthoredDataError that starts with that path.
 */
#include "platform/scene/detail/authored_file.hpp"

#include <system_error>

#include "platform/io/files.hpp"
#include "platform/scene/asset_folder.hpp"
#include "platform/scene/authored_data_error.hpp"

namespace plat::detail {

bool authoredFileExists(const std::string& relative) {
  const auto file = AssetFolder::file(relative);
  // With an error code, a file system failure counts as "no such file" instead of throwing.
  std::error_code ec;
  return file && std::filesystem::is_regular_file(*file, ec);
}

Json readAuthoredFile(const std::string& relative) {
  const auto file = AssetFolder::file(relative);
  if (!file) throw AuthoredDataError(relative + ": not a path inside the asset folder");
  std::error_code ec;
  // Tested before reading so that the message can name the folder searched.
  if (!std::filesystem::exists(*file, ec)) {
    throw AuthoredDataError(relative + ": file not found in " + AssetFolder::path().string());
  }
  std::string error;
  const auto text = Files::readAllText(*file, &error);
  if (!text) throw AuthoredDataError(relative + ": " + error);
  JsonParseResult parsed = parseJson(*text);
  if (!parsed.ok()) throw AuthoredDataError(relative + ": malformed JSON: " + parsed.error);
  return std::move(parsed.value);
}

}  // namespace plat::detail
