# Read by cpack for each generator (CPACK_PROJECT_CONFIG_FILE): the installer is named apart from
# the zip, Fahrkontor-<version>-win64-setup.exe.
# The zip unpacks into one folder named like itself.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
else()
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
endif()
