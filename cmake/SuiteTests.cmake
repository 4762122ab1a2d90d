# vantrel_suite_tests(<target> LABEL <label> TIMEOUT <seconds> [SKIP <suite>...])
# Registers one CTest test per GoogleTest suite of <target> (named "<Suite>.*", run with
# --gtest_filter), so a suite's tests share one process: one QApplication start for a form
# suite instead of one per test, while the suites still run side by side under `ctest -j`.
# The suites are listed when CTest starts, not when the build ends (gtest_discover_tests'
# PRE_TEST mode), so a busy machine cannot time the listing out and fail the build.
# A cross build lists and runs them through the target's emulator (CMAKE_CROSSCOMPILING_EMULATOR).
# SKIP: suites left out, for a reason the caller states (what the emulator cannot do).
set(VANTREL_SUITE_LISTER ${CMAKE_CURRENT_LIST_DIR}/ListSuites.cmake)

function(vantrel_suite_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL;TIMEOUT" "SKIP")
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  get_target_property(runner ${target} CROSSCOMPILING_EMULATOR)
  if(NOT runner)
    set(runner "")
  endif()
  file(GENERATE OUTPUT ${include_file} CONTENT
    "set(suite_runner \"${runner}\")
set(suite_binary \"$<TARGET_FILE:${target}>\")
set(suite_target \"${target}\")
set(suite_label \"${arg_LABEL}\")
set(suite_skip \"${arg_SKIP}\")
set(suite_timeout \"${arg_TIMEOUT}\")
set(suite_work_dir \"${CMAKE_CURRENT_BINARY_DIR}\")
include(\"${VANTREL_SUITE_LISTER}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
