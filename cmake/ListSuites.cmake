# Run by CTest as it starts (through SuiteTests.cmake): lists the GoogleTest suites of
# ${suite_binary} (through ${suite_runner}, the emulator of a cross build, if any) and adds one
# test per suite. The listing's limit is one that no loaded machine reaches; a binary that
# cannot list its tests becomes one failing test that shows why.
execute_process(COMMAND ${suite_runner} "${suite_binary}" --gtest_list_tests
  WORKING_DIRECTORY "${suite_work_dir}"
  OUTPUT_VARIABLE listing ERROR_VARIABLE listing_errors RESULT_VARIABLE listing_result
  TIMEOUT 600)
if(NOT listing_result EQUAL 0)
  add_test("${suite_label}.cannot_list_its_tests" ${suite_runner} "${suite_binary}" --gtest_list_tests)
  set_tests_properties("${suite_label}.cannot_list_its_tests" PROPERTIES LABELS "${suite_label}")
  return()
endif()

# Suite lines start in the first column and end in "." (a typed suite's line goes on with
# "  # TypeParam = ..."); test lines are indented.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    list(FIND suite_skip "${suite}" skipped)  # (CTest's scripts know no IN_LIST)
    if(NOT skipped EQUAL -1)
      continue()
    endif()
    set(name "${suite_label}.${suite}")
    add_test("${name}" ${suite_runner} "${suite_binary}" "--gtest_filter=${suite}.*")
    set_tests_properties("${name}" PROPERTIES
      LABELS "${suite_label}" TIMEOUT "${suite_timeout}"
      WORKING_DIRECTORY "${suite_work_dir}")
  endif()
endforeach()
