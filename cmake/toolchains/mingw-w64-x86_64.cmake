# Cross-builds the 64-bit Windows module and its tests with Debian's mingw-w64 compilers.
# The posix-thread variant is used because it gives std::thread and std::mutex; its runtime
# (libgcc, libstdc++, winpthread) is linked statically so that the module and the test programs
# need no DLL beyond those that come with Windows.
#
#   cmake -S . -B build-win -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
#     -DSORVANE_WINDOWS_DEPS=<prefix made by tools/windows/build-deps.sh>
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_sorvane_triple x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER ${_sorvane_triple}-gcc-posix REQUIRED)
find_program(CMAKE_CXX_COMPILER ${_sorvane_triple}-g++-posix REQUIRED)
find_program(CMAKE_RC_COMPILER ${_sorvane_triple}-windres REQUIRED)

# Libraries, headers and packages come from the cross compiler's own sysroot and from the prefix
# that holds the Windows builds of our dependencies, never from the build machine's /usr.
set(SORVANE_WINDOWS_DEPS "" CACHE PATH "Prefix with the Windows builds of expat, GoogleTest and the header-only libraries")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SORVANE_WINDOWS_DEPS)
set(CMAKE_FIND_ROOT_PATH /usr/${_sorvane_triple})
if(SORVANE_WINDOWS_DEPS)
  list(APPEND CMAKE_FIND_ROOT_PATH "${SORVANE_WINDOWS_DEPS}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(_sorvane_static_runtime "-static -static-libgcc -static-libstdc++")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${_sorvane_static_runtime}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${_sorvane_static_runtime}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${_sorvane_static_runtime}")

# Test programs run under wine, in a wine prefix of their own inside the build folder.
get_filename_component(_sorvane_wine_run "${CMAKE_CURRENT_LIST_DIR}/../../tools/windows/wine-run.sh" ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${_sorvane_wine_run};${CMAKE_BINARY_DIR}/wineprefix"
  CACHE STRING "Runs a cross-built test program under wine")
