# Writes what every library and program of the build links directly, one
# line per target ("name: lib;lib;..."), beside the test programs, where the
# layer test reads it. Run at the end of the top directory, when every target
# (the manual's and the installer's included) is defined.
function(halvane_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    halvane_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(halvane_write_link_graph)
  halvane_collect_targets(${CMAKE_SOURCE_DIR} all_targets)
  set(graph "")
  foreach(t ${all_targets})
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      string(APPEND graph "${t}: $<TARGET_PROPERTY:${t},INTERFACE_LINK_LIBRARIES>\n")
    elseif(type MATCHES "LIBRARY$|EXECUTABLE")
      string(APPEND graph "${t}: $<TARGET_PROPERTY:${t},LINK_LIBRARIES>\n")
    endif()
  endforeach()
  file(GENERATE OUTPUT ${HALVANE_RUNTIME_DIR}/halvane-link-graph.txt CONTENT "${graph}")
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL halvane_write_link_graph)
