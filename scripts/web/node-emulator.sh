#!/bin/sh
# CMake's emulator for programs built for the browser (its try-runs): plain node, without the
# flags Emscripten's toolchain would add that newer node refuses.
exec node "$@"
