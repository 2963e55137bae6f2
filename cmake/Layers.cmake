# One precompiled header, of library headers only, serves every target.
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt Threads::Threads)
target_precompile_headers(precompiled PRIVATE cmake/Precompiled.h)

function(use_precompiled_header target)
  target_link_libraries(${target} PUBLIC fmt::fmt Threads::Threads)
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# Makes a file or folder of the source tree appear in the build tree.
function(link_into_build folder link)
  get_filename_component(parent ${PROJECT_BINARY_DIR}/${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(RELATIVE_PATH destination ${parent} ${PROJECT_SOURCE_DIR}/${folder})
  file(CREATE_LINK ${destination} ${PROJECT_BINARY_DIR}/${link} SYMBOLIC)
endfunction()

# add_layer(NAME SHOWS folder... [EXCEPT path...] [SOURCES file...] [PUBLIC ...] [PRIVATE ...])
#
# A layer is every source file of the folders it shows, but for those under EXCEPT, which belong to a layer below.
# Its include path is a tree of links in the build folder to those folders alone; it sees other headers only through
# the layers it links, so an include of a layer above, or beside, fails to compile. Its classes register themselves,
# so nothing refers to most of its object files: layers are object libraries, and a program names every layer it
# takes in link_layers().
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SHOWS;EXCEPT;SOURCES;PUBLIC;PRIVATE")
  set(sources ${layer_SOURCES})
  set(headers)
  set(root ${PROJECT_BINARY_DIR}/layers/${name})
  file(REMOVE_RECURSE ${root})
  foreach(shown ${layer_SHOWS})
    link_into_build(${shown} layers/${name}/${shown})
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${shown})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${shown}/*.cpp)
      list(APPEND sources ${found})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${shown}/*.h)
      list(APPEND headers ${found})
    endif()
  endforeach()
  foreach(excepted ${layer_EXCEPT})
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${excepted}")
    list(FILTER headers EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${excepted}")
  endforeach()

  add_library(${name} OBJECT ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})
  use_precompiled_header(${name})
  set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)

  # System libraries sit in the compiler's own include path, where no target can hide them.
  list(FILTER sources EXCLUDE REGEX "/precompiled.cpp$")
  add_custom_command(
    OUTPUT ${name}.includes-checked
    COMMAND ${PROJECT_SOURCE_DIR}/cmake/check-includes ${name} ${sources} ${headers}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/${name}.includes-checked
    DEPENDS ${sources} ${headers}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Checking the library includes of ${name}")
  add_custom_target(${name}-includes ALL DEPENDS ${name}.includes-checked)
endfunction()

# A program of apps/ or tests/, which sees the whole source tree.
function(link_layers target)
  target_link_libraries(${target} PRIVATE ${ARGN})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  use_precompiled_header(${target})
endfunction()
