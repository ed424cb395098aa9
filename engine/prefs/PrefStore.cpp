#include "engine/prefs/PrefStore.h"

// Interim in-memory implementation; the SQLite-backed one replaces it.
namespace rv {
struct PrefStore::Impl {
  std::map<std::string, Value, std::less<>> values;
};
PrefStore::PrefStore() : impl_(new Impl) {}
PrefStore::~PrefStore() { delete impl_; }
bool PrefStore::Open(const std::filesystem::path&, std::string*) { return true; }
bool PrefStore::isOpen() const { return false; }
bool PrefStore::HasKey(std::string_view k) const { return impl_->values.count(k) > 0; }
int32_t PrefStore::GetInt(std::string_view k, int32_t d) const {
  auto it = impl_->values.find(k);
  if (it == impl_->values.end()) return d;
  if (auto* i = std::get_if<int32_t>(&it->second)) return *i;
  return d;
}
float PrefStore::GetFloat(std::string_view k, float d) const {
  auto it = impl_->values.find(k);
  if (it == impl_->values.end()) return d;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return d;
}
std::string PrefStore::GetString(std::string_view k, std::string_view d) const {
  auto it = impl_->values.find(k);
  if (it == impl_->values.end()) return std::string(d);
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return std::string(d);
}
void PrefStore::SetInt(std::string_view k, int32_t v) { impl_->values[std::string(k)] = v; }
void PrefStore::SetFloat(std::string_view k, float v) { impl_->values[std::string(k)] = v; }
void PrefStore::SetString(std::string_view k, std::string_view v) {
  impl_->values[std::string(k)] = std::string(v);
}
void PrefStore::DeleteKey(std::string_view k) {
  auto it = impl_->values.find(k);
  if (it != impl_->values.end()) impl_->values.erase(it);
}
void PrefStore::DeleteAll() { impl_->values.clear(); }
bool PrefStore::Flush() { return true; }
std::map<std::string, PrefStore::Value, std::less<>> PrefStore::Snapshot() const {
  return impl_->values;
}
}  // namespace rv
