# `make package` (the release build folder's `package` target): one Debian
# package holding both programs, built by CPack's DEB generator from the
# install rules. Only a release build packs: a build with the simulator or the
# fuzz targets has no package target.
if(GW_WITH_SIMULATOR OR GW_FUZZ)
  return()
endif()

set(GW_DEB_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/gearwarden)
install(FILES "${GW_PACKAGING_DIR}/debian/copyright" DESTINATION ${GW_DEB_DOC_DIR})
set(changelog "${CMAKE_BINARY_DIR}/packaging/changelog.gz")
add_custom_command(OUTPUT "${changelog}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/packaging"
  COMMAND ${GW_GZIP} -n -9 -c "${GW_PACKAGING_DIR}/debian/changelog" > "${changelog}"
  DEPENDS "${GW_PACKAGING_DIR}/debian/changelog" VERBATIM)
add_custom_target(gw_deb_changelog ALL DEPENDS "${changelog}")
install(FILES "${changelog}" DESTINATION ${GW_DEB_DOC_DIR})
install(FILES "${GW_PACKAGING_DIR}/debian/lintian-overrides"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME gearwarden)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gearwarden)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR Velmora)
set(CPACK_PACKAGE_CONTACT "Velmora <support@velmora.example>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's platform plugins are not a library the programs link; BlueZ answers the
# Bluetooth backend over D-Bus, Qt's own translations and xdg-open (the web
# map) are optional.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bluez, qt6-translations-l10n, xdg-utils")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "energy limiter configurator and log viewer for racing model boats")
# CPack puts the summary in front as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Gearwarden sets up energy limiters and DOV loggers of electric racing model
boats over Bluetooth LE: it shows their live telemetry, edits their settings,
downloads their logged race sessions into log files and CSV, and updates
their firmware.
.
Tracelens browses a folder of those log files and plots them.")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
