# Precompiled headers (GAME_PCH). Nearly every source of the game includes the engine's header,
# and with it nlohmann/json and much of the standard library: parsing those again in each of some
# 400 sources is most of the build's time. One header set is compiled once (game_pch) and reused by every
# target of the build; the tests reuse a second set that adds GoogleTest (test_pch). The sets
# hold only headers from outside the project, so a change of ours never rebuilds them.
#   game_precompile_setup()          the game_pch target (call before the targets are made)
#   game_precompile_all()            every C++ target below this folder reuses a set
#                                    (test_* targets test_pch when it exists, others game_pch)
set(GAME_PCH_HEADERS
  <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional>
  <set> <string> <string_view> <vector> <nlohmann/json.hpp>)

function(game_pch_target NAME)
  set(_src ${CMAKE_CURRENT_BINARY_DIR}/${NAME}.cpp)
  file(WRITE ${_src} "// Builds the precompiled headers that the other targets reuse.\n")
  add_library(${NAME} OBJECT ${_src})
  target_precompile_headers(${NAME} PRIVATE ${ARGN})
endfunction()

function(game_precompile_setup)
  if(GAME_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # g++ before 13 forgets the standard library's own "#pragma GCC diagnostic ignored" inside a
    # precompiled header (GCC bug 64117): its char_traits copy then reports array bounds and
    # string operations it deliberately silences, on any string concatenation. Those three stay
    # off in such a tree; a tree without precompiled headers (the test script's normal one)
    # keeps them.
    add_compile_options(-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  endif()
  if(GAME_PCH)
    game_pch_target(game_pch ${GAME_PCH_HEADERS})
    target_link_libraries(game_pch PRIVATE nlohmann_json::nlohmann_json)
  endif()
endfunction()

function(_game_precompile_dir DIR)
  get_property(_targets DIRECTORY ${DIR} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(_t ${_targets})
    get_target_property(_type ${_t} TYPE)
    if(NOT _type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
       OR _t STREQUAL "game_pch" OR _t STREQUAL "test_pch")
      continue()
    endif()
    if(_t MATCHES "^test_" AND TARGET test_pch)
      target_precompile_headers(${_t} REUSE_FROM test_pch)
    else()
      target_precompile_headers(${_t} REUSE_FROM game_pch)
    endif()
  endforeach()
  get_property(_subdirs DIRECTORY ${DIR} PROPERTY SUBDIRECTORIES)
  foreach(_d ${_subdirs})
    _game_precompile_dir(${_d})
  endforeach()
endfunction()

function(game_precompile_all)
  if(GAME_PCH)
    _game_precompile_dir(${CMAKE_CURRENT_SOURCE_DIR})
  endif()
endfunction()
