# Wayland protocol code generated from a protocol's XML description at build time.
find_program(WAYLAND_SCANNER wayland-scanner REQUIRED)

# vantrel_wayland_protocol(<target> <xml> CLIENT | SERVER)
# Adds to <target> the client's or the server's header of the protocol in <xml> and the
# protocol's interface tables; the header is included by its bare name, e.g.
# "plasma-window-management-client-protocol.h". The files go to the calling folder's build
# tree, so two targets in different folders each get their own.
function(vantrel_wayland_protocol target xml side)
  if(side STREQUAL "CLIENT")
    set(kind client)
  elseif(side STREQUAL "SERVER")
    set(kind server)
  else()
    message(FATAL_ERROR "vantrel_wayland_protocol: CLIENT or SERVER, not '${side}'")
  endif()
  get_filename_component(name ${xml} NAME_WE)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/wayland-protocols)
  set(header ${dir}/${name}-${kind}-protocol.h)
  set(code ${dir}/${name}-protocol.c)
  add_custom_command(OUTPUT ${header}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${WAYLAND_SCANNER} ${kind}-header ${xml} ${header}
    DEPENDS ${xml}
    COMMENT "Generating the ${kind} header of ${name}"
    VERBATIM)
  add_custom_command(OUTPUT ${code}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${WAYLAND_SCANNER} private-code ${xml} ${code}
    DEPENDS ${xml}
    COMMENT "Generating the interface tables of ${name}"
    VERBATIM)
  target_sources(${target} PRIVATE ${header} ${code})
  target_include_directories(${target} PRIVATE ${dir})
endfunction()
