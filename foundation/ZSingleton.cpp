/*
 * Holds the non-template half of ZSingleton: the log messages for its refused, duplicate, created
 * and found cases, and the type-name lookup.
 */
#include "foundation/ZSingleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"

namespace zsingleton {

void WarnQuitting(const std::string& type) {
  rv::log::Warn("[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                type);
}

void ErrorSeveral() {
  rv::log::Error(
      "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
      "might fix it.");
}

void InfoCreated(const std::string& type, const std::string& object) {
  rv::log::Info("[Singleton] An instance of {} is needed in the scene, so '{}' was created with DontDestroyOnLoad.", type,
                object);
}

void InfoFound(const std::string& object) { rv::log::Info("[Singleton] Using instance already created: {}", object); }

std::string Demangle(const char* mangled) {
  int status = 0;
  // __cxa_demangle returns a buffer from malloc, hence std::free as the deleter; the text is
  // copied into a string before the buffer goes.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

}  // namespace zsingleton
