# Where the game goes on `cmake --install`, and how it presents itself to the desktop:
# on Linux a desktop entry, AppStream metadata and hicolor icons under one application id;
# on Windows an icon and version information built into a GUI executable.
include(GNUInstallDirs)

# The one id the desktop entry, the metadata and the icons share; desktops match them by it.
set(KALVERA_APP_ID io.github.ulmstead.Kalvera)
set(KALVERA_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/assets/desktop)
set(KALVERA_ICON_SIZES 16 32 48 64 128)

install(TARGETS Kalvera RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(UNIX AND NOT APPLE)
  install(FILES ${KALVERA_DESKTOP_DIR}/${KALVERA_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${KALVERA_DESKTOP_DIR}/${KALVERA_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # The icons maketiles draws from tile 0, scaled by whole pixels so they stay crisp.
  foreach(size ${KALVERA_ICON_SIZES})
    install(FILES ${PROJECT_SOURCE_DIR}/assets/icon-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${KALVERA_APP_ID}.png)
  endforeach()
endif()

if(WIN32)
  enable_language(RC)
  target_sources(Kalvera PRIVATE ${PROJECT_SOURCE_DIR}/assets/windows/Kalvera.rc)
  # No console window beside the game; Qt links the WinMain that calls main.
  set_target_properties(Kalvera PROPERTIES WIN32_EXECUTABLE ON)
endif()
