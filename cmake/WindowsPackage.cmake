# The Windows program as a player gets it: a zip to unpack anywhere, and an installer (NSIS) that
# puts the same files into Program Files with a start-menu entry and an uninstaller.
#   cpack -G ZIP    build-win64/Fahrkontor-<version>-win64.zip
#   cpack -G NSIS   build-win64/Fahrkontor-<version>-win64-setup.exe
#
# Every DLL the programs load is shipped beside them, so that nothing comes from the machine: Qt,
# the platform plugins (windows, and offscreen for scripted runs), the Windows style, the JPEG
# reader (route pictures are .jpg; PNG is built into Qt), SQLite, libzip with zlib, and the MinGW
# runtime that Qt and the programs share. scripts/build-windows checks the imports of every file
# in the zip against this set and the DLLs of Windows itself.

set(FK_WIN64_PREFIXES "" CACHE STRING "Install prefixes of the Windows dependencies")
set(fk_mingw_triplet x86_64-w64-mingw32)

# The folder of a dependency's prefix whose name starts with `name`.
function(fk_prefix_of name out)
    foreach(prefix IN LISTS FK_WIN64_PREFIXES)
        get_filename_component(folder "${prefix}" NAME)
        if(folder MATCHES "^${name}-")
            set(${out} "${prefix}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "no prefix of ${name} in FK_WIN64_PREFIXES")
endfunction()

fk_prefix_of(qt6-base fk_qt)
fk_prefix_of(sqlite3 fk_sqlite)
fk_prefix_of(libzip fk_libzip)

# The compiler's runtime, found where the compiler itself looks for its libraries.
function(fk_runtime_dll name out)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
        OUTPUT_VARIABLE file OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${file}")
        find_file(file_found ${name} PATHS /usr/${fk_mingw_triplet}/lib NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
        set(file "${file_found}")
        unset(file_found CACHE)
    endif()
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "the MinGW runtime ${name} is missing")
    endif()
    set(${out} "${file}" PARENT_SCOPE)
endfunction()

set(fk_runtime "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    fk_runtime_dll(${dll} file)
    list(APPEND fk_runtime "${file}")
endforeach()

# Every program, the tests included, carries the manifest: long paths, no elevation.
enable_language(RC)
set(FK_MANIFEST ${CMAKE_SOURCE_DIR}/packaging/windows/fahrkontor.manifest)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/program.rc.in ${CMAKE_BINARY_DIR}/program.rc @ONLY)
foreach(program fahrkontor fahrkontor-scan fahrkontor-serz fahrkontor-screenshots fahrkontor-simgen fk_tests)
    if(TARGET ${program})
        target_sources(${program} PRIVATE ${CMAKE_BINARY_DIR}/program.rc)
    endif()
endforeach()

install(TARGETS fahrkontor fahrkontor-scan fahrkontor-serz RUNTIME DESTINATION .)
install(FILES
    ${fk_qt}/bin/Qt6Core.dll ${fk_qt}/bin/Qt6Gui.dll ${fk_qt}/bin/Qt6Widgets.dll
    ${fk_sqlite}/bin/libsqlite3.dll ${fk_libzip}/bin/libzip.dll ${fk_libzip}/bin/zlib1.dll
    ${fk_runtime}
    DESTINATION .)
# Qt looks for its plugins in sub-folders of the program's folder.
install(FILES ${fk_qt}/plugins/platforms/qwindows.dll ${fk_qt}/plugins/platforms/qoffscreen.dll
    DESTINATION platforms)
install(FILES ${fk_qt}/plugins/styles/qwindowsvistastyle.dll DESTINATION styles)
install(FILES ${fk_qt}/plugins/imageformats/qjpeg.dll DESTINATION imageformats)

set(CPACK_PACKAGE_NAME Fahrkontor)
set(CPACK_PACKAGE_VENDOR Fahrkontor)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Verwaltung der Strecken, Aufgaben und Loks des Train Simulator")
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_FILE_NAME "Fahrkontor-${PROJECT_VERSION}-win64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Fahrkontor)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR ZIP NSIS)

set(CPACK_NSIS_PACKAGE_NAME "Fahrkontor ${PROJECT_VERSION}")
set(CPACK_NSIS_DISPLAY_NAME "Fahrkontor ${PROJECT_VERSION}")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_PACKAGE_EXECUTABLES fahrkontor Fahrkontor)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN fahrkontor.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# A 64-bit setup for a 64-bit program: it sees the real Program Files and registry.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/WindowsPackageNames.cmake)
