# The layers of the tree, enforced by the compiler: app -> groups (scan/*, tester) -> platform.
#
# Each folder's headers are reachable through an include root of its own in the build tree
# (symbolic links to the headers, that folder only), and a target's include path names the
# roots of the layers it may use and no others. Behind every path, searched last, lies a guard
# folder with a stand-in for every header of the tree, so that including a header of a layer
# the target may not use stops the compiler with the layer named:
#   error: #error "app/MainWindow.h is in layer app, which this layer may not use ..."
# An include that climbs with ".." is refused by a build step, since the compiler looks next to
# the including file before it searches any path.

set(VANTREL_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)
set(VANTREL_LAYER_GUARD ${CMAKE_BINARY_DIR}/layer-guard)

# The headers of one folder (not of its subfolders).
function(_vantrel_folder_headers folder out)
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
    ${CMAKE_SOURCE_DIR}/${folder}/*.h ${CMAKE_SOURCE_DIR}/${folder}/*.inl)
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# A folder's include root: links to its own headers at their paths from the source root.
function(_vantrel_folder_root folder out)
  string(REPLACE "/" "_" key ${folder})
  set(root ${VANTREL_LAYER_ROOTS}/${key})
  _vantrel_folder_headers(${folder} headers)
  file(REMOVE_RECURSE ${root})
  foreach(header ${headers})
    get_filename_component(dir ${root}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${header} ${root}/${header} SYMBOLIC)
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# A stand-in for every header of `folder` in the guard folder, written only when it changes.
function(_vantrel_guard folder layer)
  _vantrel_folder_headers(${folder} headers)
  foreach(header ${headers})
    set(text "#error \"${header} is in layer ${layer}, which this layer may not use: includes run app -> groups (scan/*, tester) -> platform, and no group uses another\"\n")
    set(file ${VANTREL_LAYER_GUARD}/${header})
    if(EXISTS ${file})
      file(READ ${file} old)
    else()
      set(old "")
    endif()
    if(NOT old STREQUAL text)
      file(WRITE ${file} "${text}")
    endif()
  endforeach()
endfunction()

# vantrel_layer(<name> <folder> [PURE | HEADERS | PROGRAM] [USES <layer>...])
# Makes the static library vantrel_<name> for the sources in <folder>. It may include the
# headers of <folder> and of the layers it USES, with what those use in turn, and links them.
# PROGRAM: the executable <name> instead, from the entry point in <folder>.
# PURE: plain C++ with no Qt in its interface (tier-1 tests and the fuzz targets link only
# these; the Linux provider uses Qt Core inside).
# HEADERS: interfaces only, no library code.
function(vantrel_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "PURE;HEADERS;PROGRAM" "" "USES")
  _vantrel_folder_root(${folder} root)
  set(roots ${root})
  foreach(used ${arg_USES})
    get_property(used_roots GLOBAL PROPERTY VANTREL_LAYER_${used}_ROOTS)
    if(NOT used_roots)
      message(FATAL_ERROR "Layer ${name} uses ${used}, which is not declared before it")
    endif()
    list(APPEND roots ${used_roots})
  endforeach()
  list(REMOVE_DUPLICATES roots)
  set_property(GLOBAL PROPERTY VANTREL_LAYER_${name}_ROOTS ${roots})

  # Every layer's folder, in the order they are declared; the build step checks their files.
  get_property(folders GLOBAL PROPERTY VANTREL_LAYER_FOLDERS)
  if(NOT folder IN_LIST folders)
    set_property(GLOBAL APPEND PROPERTY VANTREL_LAYER_FOLDERS ${folder})
    _vantrel_guard(${folder} ${folder})
  endif()

  set(target vantrel_${name})
  set(scope PUBLIC)
  if(arg_HEADERS)
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${roots})
    return()
  elseif(arg_PROGRAM)
    set(target ${name})
    set(scope PRIVATE)
    add_executable(${target})
  else()
    add_library(${target} STATIC)
  endif()
  # The roots travel with the library: whatever links it may use what it may use.
  target_include_directories(${target} ${scope} ${roots})
  target_compile_options(${target} PRIVATE -idirafter ${VANTREL_LAYER_GUARD})
  foreach(used ${arg_USES})
    target_link_libraries(${target} ${scope} vantrel_${used})
  endforeach()
  if(NOT arg_PURE)
    target_link_libraries(${target} ${scope} Qt6::Widgets)
    vantrel_qt_headers(${target})
  endif()
  add_dependencies(${target} vantrel_include_check)
endfunction()

# Qt's widget headers take a good part of every widget file's compile time: they are parsed
# once, for the first widget layer, and every other widget layer reuses that.
option(VANTREL_PCH "Precompile the Qt and GoogleTest headers" ON)
function(vantrel_qt_headers target)
  if(NOT VANTREL_PCH)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY VANTREL_QT_PCH_OWNER)
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    set_property(GLOBAL PROPERTY VANTREL_QT_PCH_OWNER ${target})
    target_precompile_headers(${target} PRIVATE <QApplication> <QWidget> <QPainter> <QString>
      <QObject> <QTimer> <QFont> <QLabel> <QPlainTextEdit> <functional> <memory> <string>
      <vector>)
  endif()
endfunction()

# Stand-ins for the tests' own headers: no layer of the programs includes them.
function(vantrel_guard_folder folder)
  _vantrel_guard(${folder} ${folder})
endfunction()

# The build step that refuses includes climbing with "..", over every layer's files. Call it
# after the last layer is declared.
function(vantrel_include_check)
  set(files "")
  get_property(folders GLOBAL PROPERTY VANTREL_LAYER_FOLDERS)
  foreach(folder ${folders})
    file(GLOB folder_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h
      ${CMAKE_SOURCE_DIR}/${folder}/*.inl ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND files ${folder_files})
  endforeach()
  set(list_file ${CMAKE_BINARY_DIR}/include-check-files.txt)
  string(REPLACE ";" "\n" lines "${files}")
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${lines}\n")
  set(stamp ${CMAKE_BINARY_DIR}/include-check.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFILES=${list_file} -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${list_file} ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking that no include climbs out of its folder"
    VERBATIM)
  add_custom_target(vantrel_include_check DEPENDS ${stamp})
endfunction()
