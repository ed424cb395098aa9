/*
 * Replaces the first draw calls of a frame with one texture copy when they repeat a stored run of
 * calls. Begin marks the slots that may match, Take holds calls back while they do and otherwise
 * makes them through Make, and End makes what is still held and may compose a longer run. current_
 * keeps the calls as given, even those a copy replaced, so End can compare them with previous_.
 * With a still picture, the first frame is only remembered, the second is composed and the third
 * copies it.
 */
#include "engine/render/FrameCache.h"

#include <algorithm>
#include <cmath>

namespace rv {

namespace {
// Fewer shared calls than this are not worth a texture of the whole frame.
constexpr size_t kMinComposed = 4;

bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && a.color.r == b.color.r &&
         a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
         a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}
}  // namespace

FrameCache::FrameCache(SDL_Renderer* renderer) : renderer_(renderer) {
  auto reserve = [](List& l) {
    l.ops.reserve(512);
    l.vertices.reserve(1024);
    l.indices.reserve(4096);
  };
  reserve(current_);
  reserve(previous_);
  for (Slot& s : slots_) reserve(s.list);
}

FrameCache::~FrameCache() {
  for (Slot& s : slots_)
    if (s.texture) SDL_DestroyTexture(s.texture);
}

void FrameCache::SetEnabled(bool on) {
  enabled_ = on;
  if (!on) Drop();
}

void FrameCache::Drop() {
  for (Slot& s : slots_) {
    s.count = 0;
    s.list.Clear();
  }
}

void FrameCache::Begin(int width, int height, float scale, uint64_t textureEpoch, bool compose) {
  composing_ = enabled_ && compose;
  // previous_ goes along with the slots: texture pointers from before an epoch change could
  // compare equal in Same and be taken for a shared start.
  if (width != width_ || height != height_ || scale != scale_ || textureEpoch != epoch_ || !compose) {
    Drop();
    previous_.Clear();
  }
  width_ = width;
  height_ = height;
  scale_ = scale;
  epoch_ = textureEpoch;
  current_.Clear();
  ++frame_;
  // One bit per filled slot: with slots 0 and 2 filled the mask is 1 | 4 = 5. At zero, Take makes
  // each call at once.
  matching_ = 0;
  if (composing_)
    for (int k = 0; k < kSlots; ++k)
      if (slots_[k].count > 0) matching_ |= 1u << k;
  copied_ = nullptr;
  made_ = 0;
}

bool FrameCache::Same(const List& a, size_t i, const List& b, size_t j) const {
  const DrawRecord::Op &x = a.ops[i], &y = b.ops[j];
  if (x.kind != y.kind) return false;
  switch (x.kind) {
    case DrawRecord::Op::Unclip:
      return true;
    case DrawRecord::Op::Clip:
      return x.clip.x == y.clip.x && x.clip.y == y.clip.y && x.clip.w == y.clip.w && x.clip.h == y.clip.h;
    case DrawRecord::Op::Geometry:
      if (x.blend != y.blend || x.count != y.count) return false;
      // Vertices are compared through the indices, so equal shapes match even when they sit at
      // different offsets in their lists.
      for (int k = 0; k < x.count; ++k) {
        const int ia = a.indices[static_cast<size_t>(x.first + k)], ib = b.indices[static_cast<size_t>(y.first + k)];
        if (!SameVertex(a.vertices[static_cast<size_t>(ia)], b.vertices[static_cast<size_t>(ib)])) return false;
      }
      return true;
    case DrawRecord::Op::Fill:
    case DrawRecord::Op::Copy:
      break;
  }
  return x.texture == y.texture && x.dst.x == y.dst.x && x.dst.y == y.dst.y && x.dst.w == y.dst.w &&
         x.dst.h == y.dst.h && x.angle == y.angle && x.center.x == y.center.x && x.center.y == y.center.y &&
         x.flip == y.flip && x.color.r == y.color.r && x.color.g == y.color.g && x.color.b == y.color.b &&
         x.color.a == y.color.a && x.blend == y.blend;
}

size_t FrameCache::CommonStart(const List& a, const List& b) const {
  const size_t n = std::min(a.ops.size(), b.ops.size());
  size_t i = 0;
  while (i < n && Same(a, i, b, i)) ++i;
  return i;
}

// Compose draws into a texture without clearing it, so the first call has to overwrite all of it;
// an unblended fill replaces whatever was there.
bool FrameCache::StartsOpaque(const List& l) const {
  if (l.ops.empty()) return false;
  const DrawRecord::Op& o = l.ops.front();
  return o.kind == DrawRecord::Op::Fill && o.blend == SDL_BLENDMODE_NONE && o.dst.x <= 0.f && o.dst.y <= 0.f &&
         o.dst.x + o.dst.w >= static_cast<float>(width_) && o.dst.y + o.dst.h >= static_cast<float>(height_);
}

void FrameCache::Make(const List& l, size_t i) {
  const DrawRecord::Op& op = l.ops[i];
  switch (op.kind) {
    case DrawRecord::Op::Fill:
      SDL_SetRenderDrawBlendMode(renderer_, op.blend);
      SDL_SetRenderDrawColor(renderer_, op.color.r, op.color.g, op.color.b, op.color.a);
      SDL_RenderFillRectF(renderer_, &op.dst);
      break;
    case DrawRecord::Op::Copy:
      SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
      SDL_SetTextureAlphaMod(op.texture, op.color.a);
      SDL_SetTextureBlendMode(op.texture, op.blend);
      if (op.angle == 0.0 && op.flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, op.texture, nullptr, &op.dst);
      else
        SDL_RenderCopyExF(renderer_, op.texture, nullptr, &op.dst, op.angle, &op.center, op.flip);
      break;
    case DrawRecord::Op::Geometry:
      SDL_SetRenderDrawBlendMode(renderer_, op.blend);
      SDL_RenderGeometry(renderer_, nullptr, l.vertices.data(), static_cast<int>(l.vertices.size()),
                         l.indices.data() + op.first, op.count);
      break;
    case DrawRecord::Op::Clip:
      SDL_RenderSetClipRect(renderer_, &op.clip);
      break;
    case DrawRecord::Op::Unclip:
      SDL_RenderSetClipRect(renderer_, nullptr);
      break;
  }
  ++made_;
  if (!record_) return;
  DrawRecord::Op copy = op;
  if (op.kind == DrawRecord::Op::Geometry) {
    copy.first = static_cast<int>(record_->indices.size());
    // The recorded op must point into the record's own arrays: with 100 vertices already recorded,
    // index 3 of this list becomes 103. The whole vertex array is appended for each geometry op,
    // so one offset fits all its indices.
    const int base = static_cast<int>(record_->vertices.size());
    record_->vertices.insert(record_->vertices.end(), l.vertices.begin(), l.vertices.end());
    for (int k = 0; k < op.count; ++k) record_->indices.push_back(base + l.indices[static_cast<size_t>(op.first + k)]);
  }
  record_->ops.push_back(copy);
}

// The texture already holds finished colours, so it is copied unblended and unmodulated, with the
// destination in logical units like the calls it replaces.
void FrameCache::CopyComposed(Slot& slot) {
  SDL_SetTextureColorMod(slot.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(slot.texture, 255);
  SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_NONE);
  const SDL_FRect dst{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
  SDL_RenderCopyF(renderer_, slot.texture, nullptr, &dst);
  ++made_;
  copied_ = &slot;
  slot.used = frame_;
  if (record_)
    record_->ops.push_back({DrawRecord::Op::Copy, slot.texture, dst, 0, {}, SDL_FLIP_NONE, SDL_Color{255, 255, 255, 255},
                            SDL_BLENDMODE_NONE, 0, 0, {}});
}

void FrameCache::Take(const DrawRecord::Op& op, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount) {
  DrawRecord::Op kept = op;
  if (op.kind == DrawRecord::Op::Geometry) {
    const int base = static_cast<int>(current_.vertices.size());
    kept.first = static_cast<int>(current_.indices.size());
    kept.count = indexCount;
    current_.vertices.insert(current_.vertices.end(), vertices, vertices + vertexCount);
    for (int k = 0; k < indexCount; ++k) current_.indices.push_back(base + indices[k]);
  }
  current_.ops.push_back(kept);
  const size_t i = current_.ops.size() - 1;
  if (matching_) {
    for (int k = 0; k < kSlots; ++k) {
      const unsigned bit = 1u << k;
      if ((matching_ & bit) && !(i < slots_[k].count && Same(current_, i, slots_[k].list, i))) matching_ &= ~bit;
    }
    // A slot of 6 calls is copied when the call at index 5 still matches. If two slots match, the
    // shorter one is complete first and wins; clearing the mask then sends the rest of the frame
    // straight to Make.
    for (int k = 0; k < kSlots; ++k)
      if ((matching_ & (1u << k)) && slots_[k].count == i + 1) {
        CopyComposed(slots_[k]);
        matching_ = 0;
        return;
      }
    if (matching_) return;  // held back while a composition may still stand in for it
    // The frame parts from every composition here: make the calls held back so far.
    for (size_t k = 0; k < i; ++k) Make(current_, k);
  }
  Make(current_, i);
}

void FrameCache::Compose(Slot& slot, size_t count) {
  // 1280 logical pixels at scale 1.5 need a texture 1920 wide to keep the full output resolution.
  // The minimum is 1 because SDL refuses a texture without area.
  const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width_) * scale_)));
  const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height_) * scale_)));
  if (!slot.texture || slot.texW != w || slot.texH != h) {
    if (slot.texture) SDL_DestroyTexture(slot.texture);
    slot.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    slot.texW = w;
    slot.texH = h;
  }
  // Emptied before drawing, so if the texture or the target fails, Begin skips this slot instead
  // of matching its old calls.
  slot.count = 0;
  if (!slot.texture || SDL_SetRenderTarget(renderer_, slot.texture) != 0) return;
  SDL_RenderSetScale(renderer_, scale_, scale_);
  DrawRecord* record = record_;
  record_ = nullptr;  // composing is not part of the frame's calls
  const int made = made_;
  for (size_t k = 0; k < count; ++k) Make(current_, k);
  made_ = made;
  record_ = record;
  SDL_SetRenderTarget(renderer_, nullptr);
  slot.list.ops.assign(current_.ops.begin(), current_.ops.begin() + static_cast<long>(count));
  // Copied whole although only the first `count` ops are kept: `first` and the index values are
  // positions in the full arrays.
  slot.list.vertices = current_.vertices;
  slot.list.indices = current_.indices;
  slot.count = count;
  slot.used = frame_;
  ++compositions_;
}

void FrameCache::End() {
  if (matching_) {
    // The frame ended inside the composed calls: it is only their start.
    matching_ = 0;
    // Nothing of this frame has been drawn yet: if it has 4 calls and the matching slot 6, all 4
    // are made here.
    for (size_t k = 0; k < current_.ops.size(); ++k) Make(current_, k);
  }
  lastMade_ = made_;
  // Read before Compose, which may change the count of the very slot copied_ points to.
  lastReused_ = copied_ ? static_cast<int>(copied_->count) : 0;
  if (composing_ && StartsOpaque(current_)) {
    // If the copied slot held 6 calls and 9 are shared now, it is composed again with 9. At 6 it
    // is left alone, so a still picture is not composed anew each frame.
    const size_t shared = CommonStart(current_, previous_);
    // Compose what two frames in a row began with, once it is more than the copy held: into
    // the slot that was copied (it grows), else into the least recently used.
    if (shared >= kMinComposed && shared > (copied_ ? copied_->count : 0)) {
      Slot* target = copied_;
      if (!target) {
        target = &slots_[0];
        for (Slot& s : slots_)
          if (s.count == 0 || s.used < target->used) target = &s;
        // An empty slot wins over a filled one; the first pass alone could move on from it to a
        // filled slot with a lower `used`.
        for (Slot& s : slots_)
          if (s.count == 0) target = &s;
      }
      Compose(*target, shared);
    }
  }
  std::swap(previous_, current_);
}

}  // namespace rv
