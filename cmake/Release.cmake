# The release is one folder that runs from wherever it is unpacked: both programs and the
# shipped announcements side by side (the report is written beside Vantrel), the desktop entry
# and icons under share/ in the freedesktop layout, and the script that registers the folder.

install(TARGETS Vantrel Quillet RUNTIME DESTINATION .)
# Quillet.dll holds the user's stored choice: an install over an existing folder keeps it.
install(CODE "
  set(dll \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/Quillet.dll\")
  if(EXISTS \"\${dll}\")
    message(STATUS \"Kept: \${dll}\")
  else()
    file(INSTALL \"${CMAKE_SOURCE_DIR}/companion/Quillet.dll\" DESTINATION \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  endif()")
# The version is written once, in the project() line.
configure_file(resources/desktop/README.txt.in README.txt @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)
install(PROGRAMS scripts/install-desktop-entry.sh DESTINATION .)
install(FILES resources/desktop/vantrel.desktop DESTINATION share/applications)
# Each size drawn for itself (resources/desktop/make_icons.py), and the drawing to scale.
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES resources/desktop/icons/vantrel-${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME vantrel.png)
endforeach()
install(FILES resources/desktop/icons/vantrel.svg DESTINATION share/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR TGZ)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
