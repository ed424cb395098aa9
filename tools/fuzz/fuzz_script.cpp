// libFuzzer target for the input-script parser.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto script = rv::app::ParseScript(text, "fuzz", &error);
  if (!script && error.empty()) __builtin_trap();  // a refusal must say why
  if (script)
    for (const auto& e : script->events)
      if (e.frame < 0) __builtin_trap();
  return 0;
}
