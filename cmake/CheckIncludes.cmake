# Fails when a file of the program includes by a path that climbs with "..": such an include
# is found next to the including file, before the layer's include path is searched, and so
# could reach a layer the file may not use. Every include names its path from the source root.
#   cmake -DFILES=<file listing one path a line> -P CheckIncludes.cmake
file(STRINGS ${FILES} files)
set(offences "")
foreach(file ${files})
  if(NOT EXISTS ${file})
    continue()
  endif()
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\.[/\\\\]")
  foreach(line ${lines})
    string(APPEND offences "  ${file}: ${line}\n")
  endforeach()
endforeach()
if(offences)
  message(FATAL_ERROR "These includes climb out of their folder with \"..\"; name the header by "
    "its path from the source root, in a layer the file may use:\n${offences}")
endif()
