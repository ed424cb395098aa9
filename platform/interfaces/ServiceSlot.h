#pragma once

namespace rv::platform {

/// The one replaceable instance of a platform service T: what a test or a setup installed,
/// else the desktop implementation. Each service's own static Get()/Install() forward here.
template <class T>
class ServiceSlot {
 public:
  /// The installed T, else `Fallback()` (a function returning a T or a class derived from it,
  /// made on first use only).
  template <auto Fallback>
  static T& Get() {
    if (installed_) return *installed_;
    return Fallback();
  }
  /// Installs `service` (not owned; it must outlive its use); nullptr restores the fallback.
  static void Install(T* service) { installed_ = service; }
  /// What is installed now; nullptr when the fallback serves.
  static T* installed() { return installed_; }

 private:
  static inline T* installed_ = nullptr;
};

/// Installs `service` for the lifetime of this object and puts back what was installed before,
/// so a test that stops early never leaves a destroyed service installed.
template <class T>
class ScopedInstall {
 public:
  explicit ScopedInstall(T& service) : previous_(ServiceSlot<T>::installed()) { ServiceSlot<T>::Install(&service); }
  ~ScopedInstall() { ServiceSlot<T>::Install(previous_); }
  ScopedInstall(const ScopedInstall&) = delete;
  ScopedInstall& operator=(const ScopedInstall&) = delete;

 private:
  T* previous_;
};

}  // namespace rv::platform
