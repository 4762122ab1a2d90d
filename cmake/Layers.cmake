# The layers of the tree, enforced by the compiler: app -> groups (scan/*, tester) -> platform.
#
# Each folder's headers are reachable through an include root of its own in the build tree
# (symbolic links to the headers, that folder only), and a target's include path names the
# roots of the layers it may use and no others. Behind every path, searched last, lies a guard
# folder with a stand-in for every header of the tree, so that including a header of a layer
# the target may not use stops the compiler with the layer named:
#   error: #error "app/MainWindow.h is in layer app, which this layer may not use ..."
# An include that climbs with ".." or starts at "/" is refused by a build step, since the
# compiler looks next to the including file, or at that path, before it searches any path.
#
# Where a folder holds both a Qt-free logic library (PURE) and widgets, the widgets' headers
# move to an include root of their own that only the widget side sees (vantrel_guard_logic), and
# the logic side searches a second guard folder first: a stand-in for every widget header and
# every Qt header, so that its including one stops the compiler with that said, rather than
# compiling and failing to link.

set(VANTREL_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)
set(VANTREL_LAYER_GUARD ${CMAKE_BINARY_DIR}/layer-guard)
set(VANTREL_LOGIC_GUARD ${CMAKE_BINARY_DIR}/logic-guard)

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

# Writes `text` to `file` only when it changes, so that nothing rebuilds for nothing.
function(_vantrel_write_changed file text)
  if(EXISTS ${file})
    file(READ ${file} old)
  else()
    set(old "")
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${file} "${text}")
  endif()
endfunction()

# A stand-in for every header of `folder` in the guard folder.
function(_vantrel_guard folder layer)
  _vantrel_folder_headers(${folder} headers)
  foreach(header ${headers})
    _vantrel_write_changed(${VANTREL_LAYER_GUARD}/${header} "#error \"${header} is in layer ${layer}, which this layer may not use: includes run app -> groups (scan/*, tester) -> platform, and no group uses another\"\n")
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
  # The folder's logic and widget sides, for vantrel_guard_logic.
  if(arg_PURE)
    set_property(GLOBAL APPEND PROPERTY VANTREL_LOGIC_OF_${folder} ${name})
  elseif(NOT arg_HEADERS)
    set(widget_target vantrel_${name})
    if(arg_PROGRAM)
      set(widget_target ${name})
    endif()
    set_property(GLOBAL APPEND PROPERTY VANTREL_WIDGETS_OF_${folder} ${widget_target})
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
  set_property(GLOBAL PROPERTY VANTREL_LAYER_${name}_PURE ${arg_PURE})
  vantrel_layer_guards(${target} ${name})
  foreach(used ${arg_USES})
    target_link_libraries(${target} ${scope} vantrel_${used})
  endforeach()
  if(NOT arg_PURE)
    target_link_libraries(${target} ${scope} Qt6::Widgets)
    vantrel_qt_headers(${target})
  endif()
  add_dependencies(${target} vantrel_include_check)
endfunction()

# Compiles `target` by the include rules of layer `name`: behind every path its guard folders,
# the logic guard first for a Qt-free layer. (SHELL: keeps each option with its folder; CMake
# would drop the second "-idirafter" as a repeat.)
function(vantrel_layer_guards target name)
  get_property(pure GLOBAL PROPERTY VANTREL_LAYER_${name}_PURE)
  if(pure)
    target_compile_options(${target} PRIVATE "SHELL:-idirafter ${VANTREL_LOGIC_GUARD}")
  endif()
  target_compile_options(${target} PRIVATE "SHELL:-idirafter ${VANTREL_LAYER_GUARD}")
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

# The names, without folder and extension, of the source files of `targets`.
function(_vantrel_source_names targets out)
  set(names "")
  foreach(target ${targets})
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
      get_filename_component(base ${source} NAME_WE)
      list(APPEND names ${base})
    endforeach()
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# Parts a folder's Qt-free logic from its widgets: a header is a widget header when its source
# file is built into a widget library of the folder, or, having no source of its own, when it
# includes a Qt header. The widget headers leave the folder's include root for one that only
# the widget libraries (and what links them) see, and get a stand-in in the logic guard. Qt's own
# headers get one there too. Call it after the last layer is declared.
function(vantrel_guard_logic)
  get_property(folders GLOBAL PROPERTY VANTREL_LAYER_FOLDERS)
  foreach(folder ${folders})
    get_property(logic GLOBAL PROPERTY VANTREL_LOGIC_OF_${folder})
    get_property(widgets GLOBAL PROPERTY VANTREL_WIDGETS_OF_${folder})
    if(NOT logic OR NOT widgets)
      continue()
    endif()
    _vantrel_source_names("${widgets}" widget_sources)
    list(TRANSFORM logic PREPEND vantrel_)
    _vantrel_source_names("${logic}" logic_sources)

    string(REPLACE "/" "_" key ${folder})
    set(root ${VANTREL_LAYER_ROOTS}/${key})
    set(widget_root ${VANTREL_LAYER_ROOTS}/${key}.widgets)
    file(REMOVE_RECURSE ${widget_root})
    _vantrel_folder_headers(${folder} headers)
    foreach(header ${headers})
      get_filename_component(base ${header} NAME_WE)
      if(base IN_LIST widget_sources)
        set(widget TRUE)
      elseif(base IN_LIST logic_sources)
        set(widget FALSE)
      else()
        file(STRINGS ${CMAKE_SOURCE_DIR}/${header} qt REGEX "^[ \t]*#[ \t]*include[ \t]*<Q")
        set(widget FALSE)
        if(qt)
          set(widget TRUE)
        endif()
      endif()
      if(NOT widget)
        file(REMOVE ${VANTREL_LOGIC_GUARD}/${header})  # it may have been one before
        continue()
      endif()
      file(REMOVE ${root}/${header})
      get_filename_component(dir ${widget_root}/${header} DIRECTORY)
      file(MAKE_DIRECTORY ${dir})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${header} ${widget_root}/${header} SYMBOLIC)
      _vantrel_write_changed(${VANTREL_LOGIC_GUARD}/${header} "#error \"${header} is a widget header of ${folder}: the Qt-free logic may not include it; what the logic needs belongs in a header of its own\"\n")
    endforeach()
    foreach(target ${widgets})
      get_target_property(type ${target} TYPE)
      set_property(TARGET ${target} APPEND PROPERTY INCLUDE_DIRECTORIES ${widget_root})
      if(NOT type STREQUAL "EXECUTABLE")
        set_property(TARGET ${target} APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES ${widget_root})
      endif()
    endforeach()
  endforeach()

  # Qt's headers by the names code includes them by: <QString> and <QtCore/QString>. (A build of
  # the logic alone has no Qt to include.)
  if(NOT TARGET Qt6::Core)
    return()
  endif()
  get_target_property(qt_dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  set(qt_root "")
  foreach(dir ${qt_dirs})
    if(IS_DIRECTORY ${dir}/QtCore)
      set(qt_root ${dir})
    endif()
  endforeach()
  set(modules QtCore QtGui QtWidgets QtDBus)
  foreach(module ${modules})
    file(GLOB qt_headers RELATIVE ${qt_root}/${module} ${qt_root}/${module}/Q*)
    foreach(qt_header ${qt_headers})
      set(paths ${module}/${qt_header})
      if(NOT qt_header IN_LIST modules)  # <QtCore> is the folder of <QtCore/...>
        list(APPEND paths ${qt_header})
      endif()
      foreach(path ${paths})
        _vantrel_write_changed(${VANTREL_LOGIC_GUARD}/${path} "#error \"<${path}> is a Qt header: the Qt-free logic may not include it; code that needs Qt belongs to the widgets\"\n")
      endforeach()
    endforeach()
  endforeach()
endfunction()
