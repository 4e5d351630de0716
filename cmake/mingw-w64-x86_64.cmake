# Builds for 64-bit Windows with mingw-w64 and runs what it builds under Wine:
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DVELUNOR_QT=OFF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The posix-thread compilers: their standard library has std::thread and
# std::mutex, which the win32-thread ones lack.
set(VELUNOR_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VELUNOR_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELUNOR_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${VELUNOR_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VELUNOR_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes linked in, so that a program runs without mingw's DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Debian keeps the 64-bit loader out of PATH (/usr/lib/wine/wine64); its
# `wine` starts 64-bit programs only when no 32-bit Wine is installed.
find_program(VELUNOR_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(VELUNOR_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${VELUNOR_WINE})
else()
    message(WARNING "No 64-bit Wine (package wine64): the tests are built but not run")
endif()
