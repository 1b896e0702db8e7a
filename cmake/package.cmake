# The Debian package (cpack -G DEB in the build folder; make package).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelpra)
set(CPACK_PACKAGE_VERSION ${KELPRA_VERSION})
set(CPACK_PACKAGE_VENDOR "The KELPRA developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching animation: special relativity as waves on a string")
set(CPACK_PACKAGE_DESCRIPTION
    "KELPRA animates a standing wave on a string at rest and carries it into\n\
moving systems by an exact change of variables of the Lorentz form. Clocks\n\
show each system's own time and unit numbers its own lengths, so length\n\
contraction, time dilation and the twin experiment can be seen on screen.\n\
Further shows draw central, plane and compression waves in the plane.\n\
Screen texts are in French.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build may carry debug information; the package does not.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A placeholder that reaches nobody: the project has no mail address yet.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The KELPRA developers <kelpra@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the linked program (dpkg-shlibdeps); the console
# fonts the program reads at start-up are data, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "console-data, console-setup-linux")

include(CPack)
