#pragma once
// Picture lists: items in append order, addressed by index everywhere.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A decoded picture: RGB 565 pixels and, per pixel, whether the file's colour
// was exactly black (the colour key of transparent items).
struct TPicture {
  int width = 0;
  int height = 0;
  std::vector<uint16_t> pixels;  // row by row
  std::vector<uint8_t> black;    // 1 where the source pixel was pure black
  bool empty() const { return width <= 0 || height <= 0; }
};

// Loads a BMP or JPEG picture, chosen by the file's extension. The path is
// relative to the program's folder (see files::resolve). Throws FileError.
TPicture pictureload(const std::string& relative);
// The same from bytes in memory; name picks the format by its extension and is
// the file named in errors. Pictures above 8192 pixels a side or 16 megapixels
// are refused.
TPicture picturedecode(std::string_view data, const std::string& name);
TPicture bmpdecode(std::string_view data, const std::string& name);
TPicture jpegdecode(std::string_view data, const std::string& name);

struct TPictureCollectionItem {
  TPicture Picture;
  bool Transparent = true;  // colour key black
  int PatternWidth = 0;     // 0: the whole picture is one frame
  int PatternHeight = 0;
  // Internal: prepared data for fast drawing, rebuilt by imagerestore.
  std::shared_ptr<void> prepared;
};

class TDXImageList {
 public:
  explicit TDXImageList(std::string name = {}) : name_(std::move(name)) {}
  TPictureCollectionItem& add();  // appends an empty item
  void remove(int index);         // frees one item; later items move down
  void clear();
  int count() const { return static_cast<int>(items_.size()); }
  TPictureCollectionItem& operator[](int index) { return *items_.at(index); }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  std::vector<std::unique_ptr<TPictureCollectionItem>> items_;
};

// Item i of a list, or nullptr when the list has no such item.
TPictureCollectionItem* imageitem(TDXImageList& list, int i);
// Frame size when frames are set, else the picture size.
int itemwidth(const TPictureCollectionItem* item);
int itemheight(const TPictureCollectionItem* item);
int framecount(const TPictureCollectionItem* item);
// Makes newly added or changed items drawable.
void imagerestore(TDXImageList& list);
