# game_library(NAME DIR <dir> [DEPS ...])
# A static library of every .cpp under <dir>; headers are included from the project root.
# A folder with no sources yet still makes a (empty) library so that others can link it.
function(game_library NAME)
  cmake_parse_arguments(GL "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${GL_DIR}/*.cpp)
  if(NOT _src)
    set(_src ${CMAKE_CURRENT_BINARY_DIR}/${NAME}_empty.cpp)
    file(WRITE ${_src} "// ${NAME} has no sources yet.\n")
  endif()
  add_library(${NAME} STATIC ${_src})
  target_include_directories(${NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${NAME} PUBLIC ${GL_DEPS})
endfunction()
