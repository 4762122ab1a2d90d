# What every cross build shares: Debian's cross compiler for VANTREL_CROSS_TRIPLE, the target's
# libraries from multiarch (/usr/lib/<triple>), Qt's build tools (moc, rcc, uic) from the build
# machine's Qt, and the tests run through qemu-user with the cross C library as its root.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${VANTREL_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${VANTREL_CROSS_TRIPLE}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${VANTREL_CROSS_TRIPLE})
# qemu looks for the loader and libraries under -L first, then at their own paths, where
# multiarch keeps the target's other libraries.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${VANTREL_CROSS_QEMU}-static -L /usr/${VANTREL_CROSS_TRIPLE})

# pkg-config answers for the target's libraries only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${VANTREL_CROSS_TRIPLE}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# Qt's code generators run on the build machine: its own Qt, from the same Debian release.
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
  OUTPUT_VARIABLE _vantrel_build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${_vantrel_build_multiarch}/cmake)
# Protocol files only (no code), which Debian files under the build machine's folder.
set(PlasmaWaylandProtocols_DIR
  /usr/lib/${_vantrel_build_multiarch}/cmake/PlasmaWaylandProtocols)

# Headers and libraries of the target only; programs (moc, wayland-scanner) of the build machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
