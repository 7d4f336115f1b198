# Precompiled headers (GAME_PCH). Nearly every source of the game includes the engine's header,
# and with it nlohmann/json and much of the standard library: parsing those again in each of some
# 400 sources is most of the build's time. A header set is compiled once and reused by every
# target built with the same flags (g++ refuses a precompiled header made under other macros,
# and SDL's pkg-config flags define some):
#   game_pch  the engine's libraries but engine_sdl, game_data, game, assetgen
#   sdl_pch   engine_sdl, game_app, dressup_game (the SDL flags)
#   test_pch  test_support and the test_* executables (the SDL flags and GoogleTest), made in
#             tests/ where GoogleTest is found
# Any other target (test_engine_core, game_bench, ...) builds without. The sets hold only headers
# from outside the project, so a change of ours never rebuilds them.
#   game_precompile_setup()   game_pch and sdl_pch (call before the targets are made)
#   game_precompile_all()     every target named above reuses its set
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
    game_pch_target(sdl_pch ${GAME_PCH_HEADERS})
    target_link_libraries(sdl_pch PRIVATE nlohmann_json::nlohmann_json ${GAME_PCH_SDL})
  endif()
endfunction()

set(GAME_PCH_SDL PkgConfig::SDL2 PkgConfig::SDL2_TTF PkgConfig::SDL2_MIXER)
set(_game_pch_plain engine_data engine_platform engine_input engine_gfx engine_audio engine_skeleton
    engine_core game_data game assetgen)
set(_game_pch_sdl engine_sdl game_app dressup_game)

function(_game_precompile_dir DIR)
  get_property(_targets DIRECTORY ${DIR} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(_t ${_targets})
    if(_t IN_LIST _game_pch_plain)
      target_precompile_headers(${_t} REUSE_FROM game_pch)
    elseif(_t IN_LIST _game_pch_sdl)
      target_precompile_headers(${_t} REUSE_FROM sdl_pch)
    elseif(_t MATCHES "^test_" AND NOT _t MATCHES "^test_(pch|engine_core)$" AND TARGET test_pch)
      target_precompile_headers(${_t} REUSE_FROM test_pch)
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
