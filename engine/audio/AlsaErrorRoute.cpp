#include "engine/audio/AlsaErrorRoute.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

#include "engine/core/Log.h"

namespace rv {
namespace {

// ALSA's snd_lib_error_handler_t. Looked up at run time as SDL does, so the game needs no
// ALSA headers or link and runs where ALSA is absent.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetHandler = int (*)(AlsaErrorHandler);

void ToLog(const char* file, int line, const char* function, int err, const char* fmt, ...) {
  if (!log::Enabled(log::Level::Debug)) return;
  char text[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  log::Debug("alsa: {}:{} ({}) {}{}", file ? file : "?", line, function ? function : "?", text,
             err ? " (error " + std::to_string(err) + ")" : std::string());
}

}  // namespace

void RouteAlsaErrorsToLog() {
  // The handle stays open on purpose: the handler must outlive every ALSA call SDL makes, and
  // SDL's own dlopen of the same library shares this one.
  static void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!library) return;
  if (auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) set(&ToLog);
}

}  // namespace rv
