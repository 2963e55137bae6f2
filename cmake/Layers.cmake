# One precompiled header, of library headers only, serves every target.
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt Threads::Threads)
target_include_directories(precompiled PUBLIC ${PROJECT_SOURCE_DIR})
target_precompile_headers(precompiled PRIVATE cmake/Precompiled.h)

function(use_precompiled_header target)
  target_link_libraries(${target} PUBLIC fmt::fmt Threads::Threads)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# A layer is every source file of the folder of its name. Its classes register themselves, so nothing refers to most
# of its object files: layers are object libraries, and a program takes all of them through link_layers().
function(add_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
  add_library(${name} OBJECT ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_link_libraries(${name} ${ARGN})
  use_precompiled_header(${name})
  set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)

  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${name}/*.h)
  add_custom_command(
    OUTPUT ${name}.includes-checked
    COMMAND ${PROJECT_SOURCE_DIR}/cmake/check-includes ${name}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/${name}.includes-checked
    DEPENDS ${sources} ${headers}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Checking the includes of ${name}")
  add_custom_target(${name}-includes ALL DEPENDS ${name}.includes-checked)
endfunction()

function(link_layers target)
  target_link_libraries(${target} PRIVATE ${ARGN})
  use_precompiled_header(${target})
endfunction()

# Makes a folder of the source tree appear in the build tree.
function(link_into_build folder link)
  get_filename_component(parent ${PROJECT_BINARY_DIR}/${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(RELATIVE_PATH destination ${parent} ${PROJECT_SOURCE_DIR}/${folder})
  file(CREATE_LINK ${destination} ${PROJECT_BINARY_DIR}/${link} SYMBOLIC)
endfunction()
