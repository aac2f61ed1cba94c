# A cross build's icon embedders, embed_icons and icon_file: programs that
# the build runs, so built for the build machine by its own compiler, from
# tools/ configured as a project of its own.
include(ExternalProject)
set(host_tools ${CMAKE_BINARY_DIR}/host-tools)
ExternalProject_Add(host_tools
  SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/../tools
  BINARY_DIR ${host_tools}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${host_tools} --target embed_icons icon_file
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${host_tools}/embed_icons ${host_tools}/icon_file)
foreach(tool embed_icons icon_file)
  add_executable(${tool} IMPORTED)
  set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${host_tools}/${tool})
  add_dependencies(${tool} host_tools)
endforeach()
