#pragma once

namespace rv::app {
/// The whole program: parses the command line, runs the game windowed or headless, and
/// returns the process exit code (0 ok, 2 bad input).
int Main(int argc, char** argv);
}  // namespace rv::app
