# The house warnings, as options of the targets that link this, not in
# CMAKE_CXX_FLAGS: a packager's CXXFLAGS and LDFLAGS reach the compile and
# the link as given.
add_library(choinka_warnings INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(
    choinka_warnings
    INTERFACE -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Wold-style-cast
              -Wcast-qual -Wformat=2 -Wundef -Wnon-virtual-dtor -Woverloaded-virtual
              -Wimplicit-fallthrough)
endif()
