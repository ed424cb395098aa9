# Fails on any #include "..." that goes against the layer order. Run as
#   cmake -DROOT=<source tree> -P LayerOrder.cmake
# Each source folder has a rank; a file may include its own folder and folders of a lower
# rank only. Folders of one rank (the game's play subsystems) do not include each other.
# The longest matching folder prefix decides a path's layer.
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED ROOT)
  message(FATAL_ERROR "LayerOrder.cmake: pass -DROOT=<source tree>")
endif()

# folder=rank, lowest first. Keep in step with ARCHITECTURE.md and the libraries in
# CMakeLists.txt. Inside platform: the interfaces the game programs against, the overlays
# that draw outside services over the game, the desktop implementations that show them.
set(LAYERS
  engine=0
  platform=1 platform/interfaces=1 platform/overlays=2 platform/desktop=3
  foundation=10 ui=11 services=12 shell=13
  basketball=14 arcade=14 minigames=14
  scene=20 tools/drive=21 app=22)
# Within the engine, only these may be reached from platform code: the engine's interface
# layer belongs to the overlays.
set(PLATFORM_NO_ENGINE_UI platform/interfaces platform/desktop)
# The game scene's façade is included by its own files and by the scene that wires it; the
# rest reach the game through the interfaces it implements (RunReport, GameLink, BallWallet,
# ShopHost), handed to them when the scene is built.
set(FACADE shell/GameScene.h)
set(FACADE_OWN "^shell/GameScene[A-Za-z]*\\.(h|cpp)$")

set(folders)
foreach(entry ${LAYERS})
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 folder)
  list(GET pair 1 rank)
  set(rank_${folder} ${rank})
  list(APPEND folders ${folder})
endforeach()

# Sets out_folder / out_rank to the layer of `path` (relative to ROOT), or "" when none.
function(layer_of path out_folder out_rank)
  set(best "")
  set(best_len 0)
  foreach(folder ${folders})
    string(LENGTH "${folder}" len)
    string(FIND "${path}/" "${folder}/" at)
    if(at EQUAL 0 AND len GREATER best_len)
      set(best ${folder})
      set(best_len ${len})
    endif()
  endforeach()
  set(${out_folder} "${best}" PARENT_SCOPE)
  if(best)
    set(${out_rank} ${rank_${best}} PARENT_SCOPE)
  else()
    set(${out_rank} "" PARENT_SCOPE)
  endif()
endfunction()

set(errors 0)
set(checked 0)
foreach(folder ${folders})
  if(NOT IS_DIRECTORY "${ROOT}/${folder}")
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(source ${sources})
    layer_of("${source}" from from_rank)
    if(NOT from STREQUAL folder)
      continue()  # a deeper folder of its own; it is visited under that name
    endif()
    math(EXPR checked "${checked} + 1")
    file(STRINGS "${ROOT}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" target "${line}")
      layer_of("${target}" to to_rank)
      if(target STREQUAL FACADE AND NOT from STREQUAL "scene" AND NOT source MATCHES "${FACADE_OWN}")
        message("${source}: includes \"${target}\": only the game scene's own files and the scene include its façade; use RunReport, GameLink, BallWallet or ShopHost")
        math(EXPR errors "${errors} + 1")
        continue()
      endif()
      if(NOT to OR to STREQUAL from)
        continue()
      endif()
      set(why "")
      if(to_rank GREATER from_rank)
        set(why "${to} sits above ${from}")
      elseif(to_rank EQUAL from_rank AND NOT to STREQUAL "platform" AND NOT from STREQUAL "platform")
        set(why "${to} and ${from} are peers")
      endif()
      if(to STREQUAL "engine" AND from IN_LIST PLATFORM_NO_ENGINE_UI AND target MATCHES "^engine/ui/")
        set(why "only platform/overlays may use the engine's interface layer")
      endif()
      if(why)
        message("${source}: includes \"${target}\": ${why}")
        math(EXPR errors "${errors} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "LayerOrder.cmake: no sources under ${ROOT}")
endif()
if(errors GREATER 0)
  message(FATAL_ERROR "${errors} include(s) against the layer order (engine -> platform -> foundation -> ui -> services -> shell -> basketball/arcade/minigames -> scene -> tools/drive -> app)")
endif()
message(STATUS "layer order kept by ${checked} files")
