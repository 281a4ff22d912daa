// The preference file, as a crash, a full disk or a hand edit may leave it.
// Reading never fails; a file that is not read is kept aside unchanged; what was
// read saves and reads back the same.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/fuzz_support.hpp"
#include "platform/io/files.hpp"
#include "platform/io/prefs.hpp"

namespace {

// The file as the store writes it after reading it.
std::string savedAfterRead() {
  (void)plat::Prefs::hasKey("");
  if (!plat::Prefs::save()) fuzz::fail("the preferences do not save");
  std::optional<std::string> text = plat::Files::readAllText(plat::Prefs::filePath());
  if (!text) fuzz::fail("the saved preferences cannot be read");
  return std::move(*text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::begin();
  const std::string_view input = fuzz::text(data, size);
  fuzz::writeData("prefs.json", input);
  const std::string first = savedAfterRead();
  if (const auto aside =
          plat::Files::readAllText(std::filesystem::path(plat::Prefs::filePath()) += ".corrupt");
      aside && *aside != input)
    fuzz::fail("the file kept aside is not the file that was read");
  plat::Prefs::resetForTests();
  if (savedAfterRead() != first) fuzz::fail("saved preferences do not read back the same");
  return 0;
}
