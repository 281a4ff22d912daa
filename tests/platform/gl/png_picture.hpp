#pragma once
// A PNG picture read back from a file, for the tests of what runs saved.

#include <stb_image.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <vector>

namespace plat::test {

struct PngPicture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;  // top row first

  /// Empty (0 x 0) when the file cannot be read.
  static PngPicture load(const std::filesystem::path& file) {
    PngPicture p;
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 4);
    if (data != nullptr) p.rgba.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 4);
    stbi_image_free(data);
    return p;
  }
  /// Red, green, blue at (x, y) from the top left.
  std::array<int, 3> at(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }
};

}  // namespace plat::test
