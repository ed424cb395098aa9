#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/ZSingleton.h"

namespace rv {
struct Prefab;
}

/// Pools of pre-made copies of templates ("Prefabs/" + name), handed out in strict rotation
/// whether or not a copy is still in use. Copies are made once, inactive, and belong to the
/// pool (objects owned by the engine, never destroyed during play); callers only borrow them.
/// The manager outlives scene loads, its pools do not: they belong to the scene that filled
/// them and are emptied when it unloads (the next scene fills its own).
class ZObjectMgr : public ZSingleton<ZObjectMgr> {
 public:
  /// For each pool name, its copies in creation order.
  std::map<std::string, std::vector<rv::GameObject*>, std::less<>> objectContainer;
  /// For each pool name, the index of the copy to hand out next.
  std::map<std::string, int32_t, std::less<>> objectCountContainer;

  /// Pool named after `templateObject` (which only gives the name); the template copied is
  /// "Prefabs/" + that name; parent = the active scene object named `objParentName`, if any.
  void AddNewObject(rv::GameObject* templateObject, int32_t capacity, std::string_view objParentName);
  /// The five-argument form: template "Prefabs/" + folder + name; parent = `objectParent`
  /// when set, otherwise the scene object named `objParentName`, if any.
  void AddNewObject(std::string_view name, std::string_view folder, int32_t capacity,
                    std::string_view objParentName, rv::GameObject* objectParent);
  void AddNewObject(std::string_view name, int32_t capacity, rv::GameObject* objParent);
  void AddNewObject(std::string_view name, int32_t capacity, std::string_view objParentName);
  /// The pool's list, created empty with next-index 0 when the name is new.
  std::vector<rv::GameObject*>& CreateContainer(std::string_view name);
  /// The template at `path`, or nullptr.
  const rv::Prefab* LoadPrefab(std::string_view path) const;

  /// The next copy, untouched. nullptr for a name with no copies.
  rv::GameObject* Spawn(std::string_view name);
  /// The next copy with zero velocity, at local (x, y, 0), activated.
  rv::GameObject* Spawn2D(std::string_view name, rv::Vec2 position);
  /// The next copy with zero velocity, at local (x, y, z), activated.
  rv::GameObject* Spawn3D(std::string_view name, rv::Vec3 position);
  /// The next copy; moved under `objParent` when set; when `isEnabled`, at local zero and
  /// activated.
  rv::GameObject* ChangeParent(std::string_view name, rv::GameObject* objParent, bool isEnabled);
  /// As above with the parent looked up by name; warns for a name that has no pool.
  rv::GameObject* ChangeParent(std::string_view name, std::string_view objParentName, bool isEnabled);

  /// Deactivates every copy of every pool; next-indices unchanged.
  void ResetAll();
  /// Destroys every copy and starts with empty maps.
  void DestroyAll();
  /// Drops `copy` from its pool (it is being destroyed, e.g. with the scene it lived in);
  /// the next-index keeps pointing at the same following copy.
  void Forget(const rv::GameObject* copy);

  /// The scene that filled the pools is gone: every copy left is destroyed, the maps emptied.
  void OnSceneUnloaded() override;

 private:
  void Fill(std::string_view name, const rv::Prefab* prefab, int32_t capacity, rv::GameObject* parent,
            bool logEach);
  rv::GameObject* Next(std::string_view name);
  rv::GameObject* FindParent(std::string_view objParentName) const;
};
