# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# `cpack` builds a Debian package of what Install.cmake installs.
set(CPACK_PACKAGE_NAME kalvera)
set(CPACK_PACKAGE_VENDOR Ulmstead)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "falling-block puzzle on a widening cylinder")
# Lines of the package's long description, kept under 80 columns as dpkg shows them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "The seven four-block pieces fall into a field whose columns wrap around."
  "It starts 11 columns wide and grows by one column every few cleared lines,"
  "and full rows score more the wider it is. The ten best scores are kept for"
  "each player."
)
set(KALVERA_MAINTAINER "Ulmstead <kalvera@ulmstead.invalid>"
    CACHE STRING "Maintainer named in the Debian package")
set(CPACK_PACKAGE_CONTACT ${KALVERA_MAINTAINER})
# The debug information stays in the build tree; the package is small without it.
set(CPACK_STRIP_FILES ON)

if(UNIX AND NOT APPLE)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KALVERA_MAINTAINER})
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # dpkg-shlibdeps reads the libraries the game links and names the packages holding them.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Without it Qt falls back to XWayland on a Wayland desktop.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
  # control and md5sums with the owner and modes dpkg itself gives them.
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  # One package of everything but the command in bin/: the package's command is in games/.
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
  set(CPACK_COMPONENTS_ALL game debian-command)
endif()

include(CPack)
