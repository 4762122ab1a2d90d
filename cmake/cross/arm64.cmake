# Debian arm64 (aarch64): the whole project, through scripts/cross.sh arm64.
set(VANTREL_CROSS_TRIPLE aarch64-linux-gnu)
set(VANTREL_CROSS_QEMU aarch64)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(VANTREL_DEB_ARCHITECTURE arm64)
include(${CMAKE_CURRENT_LIST_DIR}/Common.cmake)
