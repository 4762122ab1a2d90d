# Fails when a file of the program includes by a path that climbs with ".." or starts at the
# file system's root: such an include is found next to the including file or at that path,
# before or without the layer's include path being searched, and so could reach a layer the
# file may not use. Every include names its path from the source root.
#   cmake -DFILES=<file listing one path a line> -P CheckIncludes.cmake
file(STRINGS ${FILES} files)
set(climbing "")
set(absolute "")
foreach(file ${files})
  if(NOT EXISTS ${file})
    continue()
  endif()
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\.[/\\\\]")
  foreach(line ${lines})
    string(APPEND climbing "  ${file}: ${line}\n")
  endforeach()
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][ \t]*[/\\\\]")
  foreach(line ${lines})
    string(APPEND absolute "  ${file}: ${line}\n")
  endforeach()
endforeach()
set(offences "")
if(climbing)
  string(APPEND offences "These includes climb out of their folder with \"..\":\n${climbing}")
endif()
if(absolute)
  string(APPEND offences "These includes name a header by an absolute path:\n${absolute}")
endif()
if(offences)
  message(FATAL_ERROR "${offences}Name each header by its path from the source root, in a "
    "layer the file may use.")
endif()
