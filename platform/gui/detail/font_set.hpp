#pragma once
// The fonts of the GUI atlas, one per pixel size, all from one TrueType file
// read once (or ImGui's built-in font when the file cannot be read).

#include <filesystem>
#include <map>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace plat::detail {

class FontSet {
 public:
  /// Reads the file (logging and falling back to the built-in font on failure)
  /// and builds the atlas with the first size.
  FontSet(ImFontAtlas& atlas, const std::filesystem::path& file, int firstSize);

  /// The font of the size; when it is missing it is added at once if the atlas
  /// may change, else queued, and the nearest present size is returned.
  ImFont& get(int size, bool atlasMayChange);
  /// Adds the queued sizes; true when the atlas was rebuilt.
  bool addQueued();
  bool builtIn() const { return ttf_.empty(); }

 private:
  ImFont& nearest(int size) const;
  void add(int size);
  /// Builds the atlas; should the TrueType data fail, again with the built-in font.
  void build();

  ImFontAtlas& atlas_;
  // The atlas's fonts point into this buffer; it outlives them (the atlas is
  // destroyed with the context before this set).
  std::vector<unsigned char> ttf_;
  std::map<int, ImFont*> fonts_;
  std::vector<int> queued_;
};

}  // namespace plat::detail
