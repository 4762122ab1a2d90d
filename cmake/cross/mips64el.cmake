# Debian mips64el (64-bit little-endian MIPS, n64 ABI): the Qt-free layers and their tests.
set(VANTREL_CROSS_TRIPLE mips64el-linux-gnuabi64)
set(VANTREL_CROSS_QEMU mips64el)
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(VANTREL_DEB_ARCHITECTURE mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/Common.cmake)
