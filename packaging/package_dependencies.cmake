# Read by cpack before it makes a package (CPACK_PROJECT_CONFIG_FILE): works out each package's
# dependencies from the libraries its programs and plugins link, as cpack's own scan would. That
# scan is off because, finding a shared object under /usr/lib, it would also add ldconfig calls,
# which private plugins do not need.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
include("${CPACK_KRV_ELF_FILES}")  # sets KRV_<COMPONENT>_ELF_FILES for each component
foreach(component IN LISTS CPACK_KRV_COMPONENTS)
  string(TOUPPER "${component}" COMPONENT)
  # dpkg-shlibdeps wants a source tree: an empty debian/control is enough.
  set(work "${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/${component}-dependencies")
  file(WRITE "${work}/debian/control" "")
  execute_process(COMMAND dpkg-shlibdeps -O ${KRV_${COMPONENT}_ELF_FILES}
    WORKING_DIRECTORY "${work}"
    OUTPUT_VARIABLE substitutions ERROR_VARIABLE problems RESULT_VARIABLE failed)
  if(failed OR NOT substitutions MATCHES "shlibs:Depends=([^\n]+)")
    message(FATAL_ERROR "dpkg-shlibdeps found no dependencies of the ${component} package: ${problems}")
  endif()
  # The package's own relations first, then the scan's, each once.
  string(REPLACE ", " ";" depends "${CPACK_DEBIAN_${COMPONENT}_PACKAGE_DEPENDS};${CMAKE_MATCH_1}")
  list(REMOVE_ITEM depends "")
  list(REMOVE_DUPLICATES depends)
  list(JOIN depends ", " CPACK_DEBIAN_${COMPONENT}_PACKAGE_DEPENDS)
endforeach()
