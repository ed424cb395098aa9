/*
 * Fills pools of inactive copies up front and lends them out in rotation. The AddNewObject forms
 * resolve a parent and a template and end in Fill; the Spawn and ChangeParent forms take their
 * copy from Next, which advances the pool's index. A pool's list and index live in two maps under
 * the same name and must change together. PoolCopy reports a deleted copy through Forget, which
 * takes it out of its list.
 */
#include "foundation/ZObjectMgr.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
const char kPrefabFolder[] = "Prefabs/";

// Rides on every copy so that no pool keeps a copy that was deleted (with its scene or its
// parent). The destructor, not OnDestroy: a copy made and kept inactive is never awake.
class PoolCopy : public rv::Component {
 public:
  // Existing rather than Instance: deleting a copy during shutdown must not create a new manager
  // or log a warning.
  ~PoolCopy() override {
    if (ZObjectMgr* pools = ZObjectMgr::Existing()) pools->Forget(gameObject());
  }
};
}  // namespace

rv::GameObject* ZObjectMgr::FindParent(std::string_view objParentName) const {
  if (objParentName.empty()) return nullptr;
  return engine().Find(objParentName);
}

std::vector<rv::GameObject*>& ZObjectMgr::CreateContainer(std::string_view name) {
  auto it = objectContainer.find(name);
  if (it != objectContainer.end()) return it->second;
  std::string key(name);
  // Both maps get the name, because Next returns nothing for a name found in only one of them.
  objectCountContainer[key] = 0;
  return objectContainer[key];
}

const rv::Prefab* ZObjectMgr::LoadPrefab(std::string_view path) const {
  return engine().resources().LoadPrefab(path);
}

void ZObjectMgr::Fill(std::string_view name, const rv::Prefab* prefab, int32_t capacity,
                      rv::GameObject* parent, bool logEach) {
  std::vector<rv::GameObject*>& list = CreateContainer(name);
  for (int32_t i = 0; i < capacity; ++i) {
    rv::GameObject* copy = engine().Instantiate(prefab);
    if (!copy) break;
    copy->AddComponent<PoolCopy>();
    copy->SetActive(false);
    // Numbers start at 0 on each call, so filling a pool again appends copies whose suffixes
    // repeat: two fills of 2 give 0, 1, 0, 1.
    copy->SetName(copy->name() + std::to_string(i));
    if (logEach) rv::log::Info("Create Prefab : {}", name);
    if (parent) copy->SetParent(parent, true);
    copy->transform().SetPosition({0, 0, 0});
    list.push_back(copy);
  }
}

void ZObjectMgr::AddNewObject(rv::GameObject* templateObject, int32_t capacity,
                              std::string_view objParentName) {
  if (!templateObject) return;
  std::string name = templateObject->name();
  rv::GameObject* parent = FindParent(objParentName);
  // Made before the template is looked up, so a missing template still leaves an empty pool: Next
  // returns nullptr for it, and ChangeParent by name gives no warning.
  CreateContainer(name);
  const rv::Prefab* prefab = LoadPrefab(kPrefabFolder + name);
  if (!prefab) {
    rv::log::Error(" ObjectMgr : Error Instantiating Prefab, pls fix your prefab object > Name : {}", name);
    return;
  }
  Fill(name, prefab, capacity, parent, false);
}

void ZObjectMgr::AddNewObject(std::string_view name, std::string_view folder, int32_t capacity,
                              std::string_view objParentName, rv::GameObject* objectParent) {
  rv::GameObject* parent = objectParent ? objectParent : FindParent(objParentName);
  CreateContainer(name);
  std::string path = std::string(kPrefabFolder) + std::string(folder) + std::string(name);
  const rv::Prefab* prefab = LoadPrefab(path);
  if (!prefab) {
    rv::log::Error(
        " ObjectMgr : Error Instantiating Prefab, please put your prefab to Resources/Prefabs folder, Name : {}",
        name);
    return;
  }
  Fill(name, prefab, capacity, parent, true);
}

void ZObjectMgr::AddNewObject(std::string_view name, int32_t capacity, rv::GameObject* objParent) {
  AddNewObject(name, "", capacity, "", objParent);
}

void ZObjectMgr::AddNewObject(std::string_view name, int32_t capacity, std::string_view objParentName) {
  AddNewObject(name, "", capacity, objParentName, nullptr);
}

rv::GameObject* ZObjectMgr::Next(std::string_view name) {
  auto list = objectContainer.find(name);
  auto count = objectCountContainer.find(name);
  if (list == objectContainer.end() || count == objectCountContainer.end() || list->second.empty())
    return nullptr;  // callers only take copies of pools they filled
  int32_t c = count->second;
  // Wraps after the last copy. With 3 copies the stored index goes 1, 2, 3; the next call finds 3
  // out of range, hands out copy 0 and stores 1 again.
  if (c >= static_cast<int32_t>(list->second.size()) || c < 0) c = 0;
  count->second = c + 1;
  return list->second[static_cast<size_t>(c)];
}

rv::GameObject* ZObjectMgr::Spawn(std::string_view name) { return Next(name); }

rv::GameObject* ZObjectMgr::Spawn3D(std::string_view name, rv::Vec3 position) {
  rv::GameObject* g = Next(name);
  if (!g) return nullptr;
  // A copy may be handed out while still in use, so speed from its last use would otherwise carry
  // over.
  if (auto* rb = g->GetComponent<rv::Rigidbody2D>()) rb->SetVelocity({0, 0});
  g->transform().SetLocalPosition(position);
  g->SetActive(true);
  return g;
}

rv::GameObject* ZObjectMgr::Spawn2D(std::string_view name, rv::Vec2 position) {
  return Spawn3D(name, {position.x, position.y, 0});
}

rv::GameObject* ZObjectMgr::ChangeParent(std::string_view name, rv::GameObject* objParent, bool isEnabled) {
  rv::GameObject* g = Next(name);
  if (!g) return nullptr;
  if (objParent) g->SetParent(objParent, true);
  // When false, the active state is left alone, and a copy that was inactive stays so until the
  // caller activates it.
  if (isEnabled) {
    g->transform().SetLocalPosition({0, 0, 0});
    g->SetActive(true);
  }
  return g;
}

rv::GameObject* ZObjectMgr::ChangeParent(std::string_view name, std::string_view objParentName,
                                         bool isEnabled) {
  if (objectContainer.find(name) == objectContainer.end()) {
    rv::log::Warn("Prefab Missing , Please add object to list via AddObject, Name : {}", name);
    return nullptr;
  }
  return ChangeParent(name, FindParent(objParentName), isEnabled);
}

void ZObjectMgr::ResetAll() {
  for (auto& [name, list] : objectContainer)
    for (rv::GameObject* g : list)
      if (g && !g->destroyed()) g->SetActive(false);
}

void ZObjectMgr::Forget(const rv::GameObject* copy) {
  for (auto& [name, list] : objectContainer) {
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i] != copy) continue;
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      int32_t& next = objectCountContainer[name];
      // Keeps the rotation in step after the shift. With next at 3, erasing index 1 moves copy 3
      // to index 2, and next becomes 2; erasing at or after next leaves it unchanged.
      if (next > static_cast<int32_t>(i)) --next;
      return;
    }
  }
}

void ZObjectMgr::OnSceneUnloaded() {
  // Copies went down with their scene; one moved under a kept object goes now.
  DestroyAll();
}

void ZObjectMgr::DestroyAll() {
  for (auto& [name, list] : objectContainer)
    for (rv::GameObject* g : list) engine().Destroy(g);
  // A copy whose destructor runs after this is in no list, so its Forget changes nothing.
  objectContainer = {};
  objectCountContainer = {};
}
