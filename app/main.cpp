/*
 * Hands the command line to rv::app::Main and returns its result as the exit code.
 */
#include "app/App.h"

int main(int argc, char** argv) { return rv::app::Main(argc, argv); }
