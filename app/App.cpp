#include "app/App.h"

namespace rv::app {
int Main(int, char**) { return 0; }
}  // namespace rv::app
