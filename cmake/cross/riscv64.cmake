# Debian riscv64 (RV64GC): the Qt-free layers and their tests.
set(VANTREL_CROSS_TRIPLE riscv64-linux-gnu)
set(VANTREL_CROSS_QEMU riscv64)
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(VANTREL_DEB_ARCHITECTURE riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/Common.cmake)
