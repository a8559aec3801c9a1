# Cross-compiles for 64-bit Arm Linux with Debian's g++-aarch64-linux-gnu,
# linked against the cross C and C++ runtimes as a native arm64 build links
# against its own.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(triple aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER ${triple}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# qemu's user mode runs the program here, its dynamic loader and runtimes
# taken from the cross sysroot.
find_program(CHOINKA_QEMU NAMES qemu-aarch64 qemu-aarch64-static)
if(CHOINKA_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CHOINKA_QEMU} -L /usr/${triple})
endif()
