# What `cmake --install` puts under the prefix (DESTDIR honoured): both
# programs, their desktop entries, the shared icon in the hicolor theme, the
# log file's MIME type, the AppStream metainfo and the manual pages. The
# files' ids follow the maker's domain, reversed.
include(GNUInstallDirs)

set(GW_PACKAGING_DIR "${CMAKE_SOURCE_DIR}/packaging")
set(GW_DESKTOP_IDS example.velmora.gearwarden example.velmora.tracelens)
set(GW_ICON_NAME example.velmora.gearwarden)

install(TARGETS Gearwarden Tracelens RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

foreach(id IN LISTS GW_DESKTOP_IDS)
  install(FILES "${GW_PACKAGING_DIR}/linux/${id}.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES "${GW_PACKAGING_DIR}/linux/${id}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endforeach()
# The log type: a glob on the extension, a zip underneath.
install(FILES "${GW_PACKAGING_DIR}/linux/example.velmora.tracelens.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

# The sizes the programs carry in their resources.
foreach(size 64 128 256 512)
  install(FILES "${CMAKE_SOURCE_DIR}/resources/icons/appicon-${size}.png"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${GW_ICON_NAME}.png)
endforeach()

# Manual pages, compressed as Debian keeps them (no time stamp in the gzip
# header, so two builds give the same bytes).
find_program(GW_GZIP gzip REQUIRED)
foreach(program Gearwarden Tracelens)
  set(page "${CMAKE_BINARY_DIR}/packaging/${program}.1.gz")
  add_custom_command(OUTPUT "${page}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/packaging"
    COMMAND ${GW_GZIP} -n -9 -c "${GW_PACKAGING_DIR}/linux/${program}.1" > "${page}"
    DEPENDS "${GW_PACKAGING_DIR}/linux/${program}.1" VERBATIM)
  list(APPEND GW_MAN_PAGES "${page}")
endforeach()
add_custom_target(gw_man_pages ALL DEPENDS ${GW_MAN_PAGES})
install(FILES ${GW_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
