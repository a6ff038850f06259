# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (package g++-mingw-w64-x86-64-posix).
# The posix flavour is used because it brings std::thread and std::mutex, which Qt and the
# program need.
#
# Libraries built for Windows are looked up only in the MinGW sysroot and in the prefixes listed
# in FK_WIN64_PREFIXES (a CMake list, or set in the environment separated by ';'), so nothing of
# the Linux machine is linked by mistake. Programs (moc, rcc, pkg-config) come from the machine.
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DFK_WIN64_PREFIXES="/a;/b" ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(FK_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${FK_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${FK_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${FK_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${FK_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "Archiver")
set(CMAKE_RANLIB ${FK_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "Ranlib")

# try_compile projects see the toolchain file again, but not the cache: pass the prefixes on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FK_WIN64_PREFIXES)
if(NOT FK_WIN64_PREFIXES AND DEFINED ENV{FK_WIN64_PREFIXES})
    set(FK_WIN64_PREFIXES "$ENV{FK_WIN64_PREFIXES}")
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${FK_MINGW_TRIPLET} ${FK_WIN64_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads only the .pc files of the Windows libraries.
set(fk_pc_dirs "")
foreach(prefix IN LISTS FK_WIN64_PREFIXES)
    list(APPEND fk_pc_dirs "${prefix}/lib/pkgconfig" "${prefix}/share/pkgconfig")
endforeach()
list(APPEND fk_pc_dirs /usr/${FK_MINGW_TRIPLET}/lib/pkgconfig)
string(REPLACE ";" ":" fk_pc_dirs "${fk_pc_dirs}")
set(ENV{PKG_CONFIG_LIBDIR} "${fk_pc_dirs}")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# The MinGW runtime (libgcc_s_seh-1, libstdc++-6, libwinpthread-1) stays a set of DLLs shipped
# beside the programs: Qt's DLLs and the programs then share one C++ runtime, as exceptions and
# standard types crossing a DLL border need.
