/*
 * Keeps a list of pictures and turns each into a pixel form ready for drawing, with the outline of
 * its frames. spritedata hands out that form and first rebuilds it through spriteprepare when the
 * pixel buffer, a size or the transparency flag no longer matches. Pixels changed in place keep
 * the same buffer and pass that test, so they need imagerestore, which rebuilds every item
 * unasked.
 */
#include "platform/imagelist.h"

#include <algorithm>
#include <cmath>

#include "platform/spritedata.h"

TPictureCollectionItem& TDXImageList::add() {
  // Each item has its own allocation, so the returned reference survives later growth of the
  // vector.
  items_.push_back(std::make_unique<TPictureCollectionItem>());
  return *items_.back();
}

void TDXImageList::remove(int index) {
  if (index >= 0 && index < count()) items_.erase(items_.begin() + index);
}

void TDXImageList::clear() { items_.clear(); }

TPictureCollectionItem* imageitem(TDXImageList& list, int i) {
  return i >= 0 && i < list.count() ? &list[i] : nullptr;
}

int itemwidth(const TPictureCollectionItem* item) {
  if (!item) return 0;
  return item->PatternWidth > 0 ? item->PatternWidth : item->Picture.width;
}

int itemheight(const TPictureCollectionItem* item) {
  if (!item) return 0;
  return item->PatternHeight > 0 ? item->PatternHeight : item->Picture.height;
}

int framecount(const TPictureCollectionItem* item) {
  if (!item || item->Picture.empty()) return 0;
  int w = itemwidth(item), h = itemheight(item);
  // Partial frames at the right and bottom edges are dropped: a picture 100 wide with 32-wide
  // frames has 3 columns. The divisors are positive, since an unset frame size falls back to the
  // picture's, which is not empty here.
  return (item->Picture.width / w) * (item->Picture.height / h);
}

const std::array<std::array<double, 2>, SpriteData::directions>& SpriteData::outline() {
  static const auto table = [] {
    std::array<std::array<double, 2>, directions> t{};
    for (int k = 0; k < directions; ++k) {
      double a = 2 * M_PI * k / directions;
      t[k] = {std::cos(a), std::sin(a)};
    }
    return t;
  }();
  return table;
}

namespace {

SpriteData::Shape frameshape(const SpriteData& d, int frame) {
  SpriteData::Shape s;
  const int w = d.framewidth, h = d.frameheight;
  const uint32_t* base = d.framepixels(frame);
  // A row starts as first = w and last = -1, so one without a visible pixel ends with first > last
  // and is skipped for the reach.
  s.first.assign(h, w);
  s.last.assign(h, -1);
  s.reach.fill(-1e300);
  const auto& dirs = SpriteData::outline();
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = base + static_cast<size_t>(y) * d.width;
    for (int x = 0; x < w; ++x)
      if (!(row[x] & SpriteData::skip)) s.first[y] = std::min(s.first[y], x), s.last[y] = x;
    // Only the row's ends are tested, so a hole inside a row does not clear the flag, while an
    // empty row does.
    if (s.first[y] != 0 || s.last[y] != w - 1) s.full = false;
    if (s.first[y] > s.last[y]) continue;
    // A linear reach over a row's pixel squares peaks at a corner of its
    // first or last square.
    for (int k = 0; k < SpriteData::directions; ++k)
      for (int cx : {s.first[y], s.last[y] + 1})
        for (int cy : {y, y + 1}) s.reach[k] = std::max(s.reach[k], dirs[k][0] * cx + dirs[k][1] * cy);
  }
  return s;
}

}  // namespace

void spriteprepare(TPictureCollectionItem& item) {
  auto d = std::make_shared<SpriteData>();
  const TPicture& p = item.Picture;
  d->width = p.width;
  d->height = p.height;
  d->source = p.pixels.data();
  d->transparent = item.Transparent;
  d->px.resize(p.pixels.size());
  bool keyed = item.Transparent && p.black.size() == p.pixels.size();
  for (size_t i = 0; i < p.pixels.size(); ++i)
    d->px[i] = SpriteData::spread(p.pixels[i]) | (keyed && p.black[i] ? SpriteData::skip : 0);
  // The frame size must be set before the shapes are built, because frameshape reads it from d.
  d->framewidth = itemwidth(&item);
  d->frameheight = itemheight(&item);
  const int frames = framecount(&item);
  d->shapes.resize(std::max(frames, 0));
  for (int k = 0; k < frames; ++k) d->shapes[k] = frameshape(*d, k);
  // This drops the item's hold on the old data, so a reference taken earlier from spritedata must
  // not be used after a rebuild.
  item.prepared = d;
}

const SpriteData& spritedata(TPictureCollectionItem& item) {
  auto* d = static_cast<SpriteData*>(item.prepared.get());
  const TPicture& p = item.Picture;
  if (!d || d->source != p.pixels.data() || d->width != p.width || d->height != p.height ||
      d->transparent != item.Transparent || d->px.size() != p.pixels.size() || d->framewidth != itemwidth(&item) ||
      d->frameheight != itemheight(&item)) {
    spriteprepare(item);
    d = static_cast<SpriteData*>(item.prepared.get());
  }
  return *d;
}

void imagerestore(TDXImageList& list) {
  for (int i = 0; i < list.count(); ++i) spriteprepare(list[i]);
}
