# Read by cpack for each package it makes. The Debian package's Depends: the
# libraries the two programs link, as dpkg-shlibdeps names them, and OpenGL,
# which the programs load at run time. (CPack's own shlibdeps scan runs `file`
# on every one of the content's files and takes over a minute.)
if(CPACK_GENERATOR STREQUAL "DEB")
  set(work "${CPACK_PACKAGE_DIRECTORY}/_shlibdeps")
  file(MAKE_DIRECTORY "${work}/debian")
  file(TOUCH "${work}/debian/control")
  execute_process(COMMAND dpkg-shlibdeps -O ${CPACK_FURROWLY_PROGRAMS}
    WORKING_DIRECTORY "${work}" OUTPUT_VARIABLE found ERROR_VARIABLE problems RESULT_VARIABLE failed)
  if(failed OR NOT found MATCHES "shlibs:Depends=([^\n]+)")
    message(FATAL_ERROR "dpkg-shlibdeps cannot name the libraries of ${CPACK_FURROWLY_PROGRAMS}: ${problems}")
  endif()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_FURROWLY_LOADED_LIBRARIES}, ${CMAKE_MATCH_1}")
endif()
