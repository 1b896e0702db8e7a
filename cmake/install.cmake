# What `cmake --install` puts down, and the Debian package CPack makes of it.
# Only the program and its desktop files: the tools beside it (kelpra-script,
# kelpra-soak) and the tests stay in the build tree.
include(GNUInstallDirs)

# The desktop's name for the program (desktop entry, icon, AppStream id). The
# project owns no domain, so it names none: example.org is reserved for
# exactly this (RFC 2606) and belongs to no project. The data/ files carry it
# in their names.
set(KELPRA_APP_ID org.example.kelpra)

# The one version, from the header the program's titles and --version use.
file(STRINGS ${CMAKE_SOURCE_DIR}/src/core/command_line.h KELPRA_VERSION_LINE
     REGEX "KELPRA_VERSION = \"[^\"]+\"")
string(REGEX REPLACE ".*KELPRA_VERSION = \"([^\"]+)\".*" "\\1" KELPRA_VERSION "${KELPRA_VERSION_LINE}")
if(NOT KELPRA_VERSION)
  message(FATAL_ERROR "no KELPRA_VERSION in src/core/command_line.h")
endif()

install(TARGETS kelpra RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/${KELPRA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${KELPRA_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES data/${KELPRA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Debian's place for the licence; the name reads as well elsewhere.
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

# The man page goes in compressed, as man pages are shipped (-n: no time stamp,
# so the package is the same from build to build).
find_program(KELPRA_GZIP gzip REQUIRED)
set(KELPRA_MAN_GZ ${CMAKE_BINARY_DIR}/kelpra.1.gz)
add_custom_command(OUTPUT ${KELPRA_MAN_GZ}
                   COMMAND ${KELPRA_GZIP} -9 -n -c ${CMAKE_SOURCE_DIR}/data/kelpra.1 > ${KELPRA_MAN_GZ}
                   DEPENDS ${CMAKE_SOURCE_DIR}/data/kelpra.1
                   COMMENT "Compressing the man page")
add_custom_target(kelpra_man_page ALL DEPENDS ${KELPRA_MAN_GZ})
install(FILES ${KELPRA_MAN_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
