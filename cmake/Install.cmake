# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Where the game goes on `cmake --install`, and how it presents itself to the desktop:
# on Linux a desktop entry, AppStream metadata, hicolor icons, a manual page and the licence
# under one application id; on Windows an icon and version information built into a GUI
# executable.
include(GNUInstallDirs)

# The one id the desktop entry, the metadata and the icons share; desktops match them by it.
set(KALVERA_APP_ID io.github.ulmstead.Kalvera)
set(KALVERA_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/assets/desktop)
set(KALVERA_ICON_SIZES 16 32 48 64 128 256)

# The command goes to bin/ in an install from source, but to games/ in the Debian package, as
# Debian puts games there. Two components hold the two places; cpack takes the second
# (Package.cmake), a plain install only the first, as the second is left out of it.
install(TARGETS Kalvera RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT command)
install(TARGETS Kalvera RUNTIME DESTINATION games COMPONENT debian-command EXCLUDE_FROM_ALL)

if(UNIX AND NOT APPLE)
  install(FILES ${KALVERA_DESKTOP_DIR}/${KALVERA_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
  install(FILES ${KALVERA_DESKTOP_DIR}/${KALVERA_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
  # The icons maketiles draws from tile 0.
  foreach(size ${KALVERA_ICON_SIZES})
    install(FILES ${PROJECT_SOURCE_DIR}/assets/icon-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${KALVERA_APP_ID}.png COMPONENT game)
  endforeach()

  # The manual page and the changelog go compressed, without a name or time stamp in the gzip
  # header, so that two builds give the same bytes.
  set(compressed "")
  foreach(source doc/kalvera.6 cmake/debian/changelog)
    get_filename_component(name ${source} NAME)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/compressed/${name}.gz)
    add_custom_command(OUTPUT ${output}
      COMMAND sh -c "gzip -9n <\"$1\" >\"$2\"" sh ${PROJECT_SOURCE_DIR}/${source} ${output}
      DEPENDS ${PROJECT_SOURCE_DIR}/${source}
      VERBATIM)
    list(APPEND compressed ${output})
  endforeach()
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/compressed)
  add_custom_target(compressed-docs ALL DEPENDS ${compressed})
  add_dependencies(Kalvera compressed-docs)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/compressed/kalvera.6.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
  install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright
                ${CMAKE_CURRENT_BINARY_DIR}/compressed/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/kalvera COMPONENT game)
endif()

if(WIN32)
  enable_language(RC)
  target_sources(Kalvera PRIVATE ${PROJECT_SOURCE_DIR}/assets/windows/Kalvera.rc)
  # No console window beside the game; Qt links the WinMain that calls main.
  set_target_properties(Kalvera PROPERTIES WIN32_EXECUTABLE ON)
endif()
