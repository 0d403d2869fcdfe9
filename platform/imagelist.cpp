#include "platform/imagelist.h"

#include "platform/spritedata.h"

TPictureCollectionItem& TDXImageList::add() {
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
  return (item->Picture.width / w) * (item->Picture.height / h);
}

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
  item.prepared = d;
}

const SpriteData& spritedata(TPictureCollectionItem& item) {
  auto* d = static_cast<SpriteData*>(item.prepared.get());
  const TPicture& p = item.Picture;
  if (!d || d->source != p.pixels.data() || d->width != p.width || d->height != p.height ||
      d->transparent != item.Transparent || d->px.size() != p.pixels.size()) {
    spriteprepare(item);
    d = static_cast<SpriteData*>(item.prepared.get());
  }
  return *d;
}

void imagerestore(TDXImageList& list) {
  for (int i = 0; i < list.count(); ++i) spriteprepare(list[i]);
}
