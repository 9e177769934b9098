# Read by cpack before it makes a package (CPACK_PROJECT_CONFIG_FILE): works out the window
# package's dependencies from the libraries its plugin links, as cpack's own scan would. That scan
# is off for this package because, finding a shared object under /usr/lib, it would also add
# ldconfig calls, which a private plugin does not need.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
include("${CPACK_KRV_WINDOW_FILES}")  # sets KRV_WINDOW_ELF_FILES
# dpkg-shlibdeps wants a source tree: an empty debian/control is enough.
set(work "${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/window-dependencies")
file(WRITE "${work}/debian/control" "")
execute_process(COMMAND dpkg-shlibdeps -O ${KRV_WINDOW_ELF_FILES}
  WORKING_DIRECTORY "${work}"
  OUTPUT_VARIABLE substitutions ERROR_VARIABLE problems RESULT_VARIABLE failed)
if(failed OR NOT substitutions MATCHES "shlibs:Depends=([^\n]+)")
  message(FATAL_ERROR "dpkg-shlibdeps found no dependencies of the window plugin: ${problems}")
endif()
string(APPEND CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS ", ${CMAKE_MATCH_1}")
