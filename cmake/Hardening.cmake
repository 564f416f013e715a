# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's hardening flags, as `DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags` gives
# them on Debian 12: stack protector, checked string and memory functions, full RELRO with
# immediate binding, and a position-independent executable. They are written out rather than
# asked of dpkg-buildflags so that a build without dpkg-dev gets the same binary.
# Not with the sanitizers or the fuzzers, which bring their own checks, nor for Windows or
# WebAssembly, where they do not apply.
if(UNIX AND NOT APPLE AND NOT EMSCRIPTEN AND NOT KALVERA_SANITIZE AND NOT KALVERA_FUZZ)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  # The checked functions need the optimiser; an unoptimised build would only be warned.
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  set(KALVERA_HARDENED ON)
endif()
