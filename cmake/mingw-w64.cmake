# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-build for 64-bit Windows with MinGW-w64, running the results under Wine.
# Use: cmake --preset windows       (build-windows/; tools/build-windows.sh)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
# The posix threads variant: GoogleTest does not build with the win32 threads one.
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Link the C++ and threads runtimes in: Wine has no copy of MinGW's DLLs, and a program that
# misses them exits without a word.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(KALVERA_WINE64 /usr/lib/wine/wine64 CACHE FILEPATH "Wine's 64-bit loader, to run the tests")
set(CMAKE_CROSSCOMPILING_EMULATOR ${KALVERA_WINE64})
