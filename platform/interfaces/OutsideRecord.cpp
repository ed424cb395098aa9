/*
 * Copies each call's text into blocks that never move and lists it with its frame, so earlier
 * entries stay readable as later calls arrive.
 */
#include "platform/interfaces/OutsideRecord.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Engine.h"

namespace rv::platform {

OutsideRecord& OutsideRecord::Get() {
  static OutsideRecord r;
  return r;
}

OutsideRecord::OutsideRecord() {
  entries_.reserve(kReservedEntries);
  blocks_.push_back(std::make_unique<char[]>(kBlockChars));
  blockSizes_.push_back(kBlockChars);
}

char* OutsideRecord::Room(size_t chars) {
  // A full block is left as it is, not grown, since entries point into it; 70,000 chars get a new
  // block of exactly that size.
  if (used_ + chars > blockSizes_.back()) {
    const size_t size = std::max(kBlockChars, chars);
    blocks_.push_back(std::make_unique<char[]>(size));
    blockSizes_.push_back(size);
    used_ = 0;
  }
  char* at = blocks_.back().get() + used_;
  used_ += chars;
  return at;
}

void OutsideRecord::Add(std::string_view call, std::string_view arg) {
  Engine* e = Engine::TryGet();
  char* text = Room(call.size() + arg.size());
  if (!call.empty()) std::memcpy(text, call.data(), call.size());
  if (!arg.empty()) std::memcpy(text + call.size(), arg.data(), arg.size());
  entries_.push_back({e ? e->time().frameCount : 0, std::string_view(text, call.size() + arg.size())});
}

void OutsideRecord::Clear() {
  entries_.clear();
  // The first block must survive: Room calls back() without checking for an empty list.
  blocks_.resize(1);
  blockSizes_.resize(1);
  used_ = 0;
}

}  // namespace rv::platform
