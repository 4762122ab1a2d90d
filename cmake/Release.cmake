# What `cmake --install` and `cpack` make, in one of two layouts chosen when configuring
# (VANTREL_LAYOUT, see the top CMakeLists.txt):
#
# portable  One folder that runs from wherever it is unpacked: both programs and the shipped
#           announcements side by side (the report is written beside Vantrel, Quillet keeps the
#           user's choice in Quillet.dll beside itself), the licence and README.txt, the desktop
#           entry and icons under share/ in the freedesktop layout, and the script that
#           registers the folder in the user's menu. `cpack` makes the .tar.gz archive.
# system    The layout of a system install under a prefix (/usr/local, or /usr in the Debian
#           package): the programs and the shipped announcements in lib/vantrel/, the launcher
#           `vantrel` in bin/, the desktop entry, icons, AppStream metadata, manual pages (English
#           and Chinese), bash completion and licence under share/. The programs write the report and the user's choice into the
#           user's own XDG folders (platform/text/Layout.h). `cpack -G DEB` makes the package.

set(VANTREL_ICON_SIZES 16 22 24 32 48 64 128 256)
# The AppStream id: the makers' own (reserved) domain, reversed.
set(VANTREL_APP_ID example.orrel.Vantrel)
set(desktop ${CMAKE_SOURCE_DIR}/resources/desktop)

if(VANTREL_LAYOUT STREQUAL "portable")
  set(programs .)
  set(data share)
  install(TARGETS Vantrel Quillet RUNTIME DESTINATION ${programs})
  # Quillet.dll holds the user's stored choice: an install over an existing folder keeps it.
  # file(INSTALL) puts DESTDIR in front of its destination itself; the test for an existing
  # file has to add it.
  install(CODE "
    set(dll \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/Quillet.dll\")
    if(EXISTS \"\${dll}\")
      message(STATUS \"Kept: \${dll}\")
    else()
      file(INSTALL \"${CMAKE_SOURCE_DIR}/companion/Quillet.dll\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}\")
    endif()")
  # The version is written once, in the project() line.
  configure_file(${desktop}/README.txt.in README.txt @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt LICENSE DESTINATION .)
  install(PROGRAMS scripts/install-desktop-entry.sh DESTINATION .)
  install(FILES ${desktop}/vantrel.desktop DESTINATION ${data}/applications)
else()
  set(programs lib/vantrel)
  set(data share)
  install(TARGETS Vantrel Quillet RUNTIME DESTINATION ${programs})
  # The shipped announcements; each user's choice goes to the user's own copy.
  install(FILES companion/Quillet.dll DESTINATION ${programs})
  install(PROGRAMS ${desktop}/vantrel.sh DESTINATION bin RENAME vantrel)
  # The menu starts the launcher from PATH.
  file(READ ${desktop}/vantrel.desktop entry)
  string(REPLACE "\nExec=Vantrel\n" "\nExec=vantrel\n" entry "${entry}")
  file(CONFIGURE OUTPUT system/vantrel.desktop CONTENT "${entry}" @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/system/vantrel.desktop
    DESTINATION ${data}/applications)
  configure_file(${desktop}/metainfo.xml.in system/${VANTREL_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/system/${VANTREL_APP_ID}.metainfo.xml
    DESTINATION ${data}/metainfo)
  # The manual page and the changelog go compressed, as the system's own do; gzip -n leaves
  # out the name and time, so the same text gives the same file. Made when configuring, so an
  # install needs no more built than the two programs.
  # The manual pages, in English and in Chinese (man -L zh_CN).
  set(manuals vantrel.1 quillet.1 zh_CN/vantrel.1 zh_CN/quillet.1)
  foreach(manual ${manuals})
    configure_file(${desktop}/${manual}.in system/${manual} @ONLY)
  endforeach()
  # The changelog's date in the form Debian's changelogs take (RFC 5322).
  execute_process(COMMAND date -u -R -d "${VANTREL_RELEASE_DATE}"
    OUTPUT_VARIABLE VANTREL_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  configure_file(${desktop}/changelog.in system/changelog @ONLY)
  foreach(file ${manuals} changelog)
    execute_process(COMMAND gzip -9 -n -c ${file}
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/system
      OUTPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/system/${file}.gz COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/system/vantrel.1.gz
    ${CMAKE_CURRENT_BINARY_DIR}/system/quillet.1.gz DESTINATION ${data}/man/man1)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/system/zh_CN/vantrel.1.gz
    ${CMAKE_CURRENT_BINARY_DIR}/system/zh_CN/quillet.1.gz DESTINATION ${data}/man/zh_CN/man1)
  # Completion of the launcher's options, loaded by bash-completion when first asked for.
  install(FILES ${desktop}/vantrel.bash-completion DESTINATION ${data}/bash-completion/completions
    RENAME vantrel)
  # Debian's names for the licence and the changelog, where every package keeps them.
  install(FILES LICENSE DESTINATION ${data}/doc/vantrel RENAME copyright)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/system/changelog.gz DESTINATION ${data}/doc/vantrel)
endif()

# Each size drawn for itself (resources/desktop/make_icons.py), and the drawing to scale.
foreach(size ${VANTREL_ICON_SIZES})
  install(FILES ${desktop}/icons/vantrel-${size}.png
    DESTINATION ${data}/icons/hicolor/${size}x${size}/apps RENAME vantrel.png)
endforeach()
install(FILES ${desktop}/icons/vantrel.svg DESTINATION ${data}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orrel Software Lab")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "System information utility and monitor tester with a Chinese interface")
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_STRIP_FILES ON)
if(VANTREL_LAYOUT STREQUAL "portable")
  set(CPACK_GENERATOR TGZ)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_PACKAGE_NAME vantrel)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orrel Software Lab <lab@orrel.example>")
  set(CPACK_DEBIAN_PACKAGE_SECTION non-free/utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.orrel.example/")
  # The long text under the summary; CPack indents its lines as the control file wants them.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Vantrel lists the desktop's windows with their processes and can end one,
scans window classes, shows memory and processor load, the environment and
disk usage, and reports the user and desktop settings, the processor, drives,
time zone and locale, printers and fonts. It has a full-screen monitor tester
with still and moving pictures. At every start it writes a detection report.

The interface is Simplified Chinese. It runs on X11, or XWayland on a Wayland
desktop.")
  # The libraries from the programs themselves (dpkg-shlibdeps, package dpkg-dev); the CJK
  # face draws the interface, xdg-open opens the makers' page, and libcups, loaded when the
  # printers are first listed, gives the printer list.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # CPack asks dpkg, which names the build machine's architecture; a cross build's toolchain
  # file names the target's (cmake/cross/).
  if(CMAKE_CROSSCOMPILING AND VANTREL_DEB_ARCHITECTURE)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${VANTREL_DEB_ARCHITECTURE})
  endif()
  # Qt's own words (the boxes' "确定", the tab rows' arrows) in Chinese, beside the libraries.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-zenhei, xdg-utils, libcups2")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
endif()
include(CPack)
