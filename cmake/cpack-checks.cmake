# Read by cpack before each generator runs. Without dpkg-shlibdeps CPack
# would build a Debian package with no dependencies at all and call it done.
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(CHOINKA_SHLIBDEPS dpkg-shlibdeps)
  if(NOT CHOINKA_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps (Debian package dpkg-dev) is needed to compute "
                        "the package's dependencies")
  endif()
endif()
