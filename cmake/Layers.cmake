# The client's layers: each one a static library of its own folders (and of named files at the
# top of a folder another layer holds), linking only the layers below it.
#
# Linking alone would not stop an include: what does is each layer's include root. A layer's
# root is a folder of the build (layers/<name>) holding links to its own folders and files only,
# at their paths below src/ ("app/models" -> src/app/models); a library's PUBLIC include
# directory is its root, and the roots of the layers below come with their libraries. A source
# of the models that includes "app/views/..." therefore finds no such file, and the build stops
# there. The test, benchmark and tool executables link the layers they use and see their roots.
#
# A quoted include is looked up beside the including file before the roots, so a path climbing
# out of the file's folder ("../") or one found beside it would pass by them: every build checks
# each layer's sources and headers (cmake/LayerIncludes.cmake, run when one of them changed) and
# refuses both. Includes in src/ name their file from src/ ("app/utils/Log.h").

set(MJ_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)

# mj_add_layer(name FOLDERS folder... [FILES path-without-extension...] [LINKS layer...] [BASE folder])
#   FOLDERS: folders whose .cpp and .h files, all their subfolders included, are the layer's.
#   FILES: single files of a folder the layer does not hold (src/app/GameApp: its .h and .cpp).
#   LINKS: the layers directly below, linked PUBLIC (their headers are the layer's headers'
#   includes). BASE: the folder the includes name the layer's files from (src when not given; the
#   one-machine service's "fakes/LoopbackGame.h" is named from service/).
function(mj_add_layer name)
  cmake_parse_arguments(ARG "" "BASE" "FOLDERS;FILES;LINKS" ${ARGN})
  if(NOT ARG_BASE)
    set(ARG_BASE src)
  endif()
  set(base ${CMAKE_SOURCE_DIR}/${ARG_BASE})
  set(root ${MJ_LAYER_ROOTS}/${name})
  # Links of an earlier configuration are made again, so a folder that moved to another layer
  # leaves none behind (the removal takes the links, never what they point to).
  file(REMOVE_RECURSE ${root})
  set(sources)
  set(files)
  foreach(folder IN LISTS ARG_FOLDERS)
    if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${folder})
      message(FATAL_ERROR "layer ${name}: no folder ${folder}")
    endif()
    file(RELATIVE_PATH below_base ${base} ${CMAKE_SOURCE_DIR}/${folder})
    if(below_base MATCHES "^\\.\\.(/|$)")
      message(FATAL_ERROR "layer ${name}: folder ${folder} is not below ${ARG_BASE}")
    endif()
    mj_layer_link(${CMAKE_SOURCE_DIR}/${folder} ${root}/${below_base})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    list(APPEND files ${found})
  endforeach()
  foreach(stem IN LISTS ARG_FILES)
    set(any OFF)
    foreach(extension IN ITEMS .h .cpp)
      if(EXISTS ${CMAKE_SOURCE_DIR}/${stem}${extension})
        set(any ON)
        list(APPEND files ${CMAKE_SOURCE_DIR}/${stem}${extension})
        if(extension STREQUAL ".h")
          file(RELATIVE_PATH below_base ${base} ${CMAKE_SOURCE_DIR}/${stem}.h)
          mj_layer_link(${CMAKE_SOURCE_DIR}/${stem}.h ${root}/${below_base})
        endif()
      endif()
    endforeach()
    if(NOT any)
      message(FATAL_ERROR "layer ${name}: no ${stem}.h or ${stem}.cpp")
    endif()
  endforeach()
  foreach(file IN LISTS files)
    if(file MATCHES "\\.cpp$")
      list(APPEND sources ${file})
    endif()
  endforeach()
  if(NOT sources)
    set(sources ${MJ_EMPTY_SOURCE})
  endif()

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${root})
  if(ARG_LINKS)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  endif()
  mj_target_defaults(${name})
  mj_precompile_library(${name})
  set(MJ_UNITY_FOLDER_DEPTH ${MJ_UNITY_LIBRARY_FOLDER_DEPTH})
  set(MJ_UNITY_SOURCES_PER_UNIT ${MJ_UNITY_LIBRARY_SOURCES_PER_UNIT})
  set(MJ_UNITY_SMALL_FOLDER ${MJ_UNITY_LIBRARY_SMALL_FOLDER})
  mj_unity_groups(${name} ${sources})

  # The include check of every build: rerun when one of the layer's files changed. The list of
  # files is written for the check (a command line of a thousand paths would be too long).
  set(list_file ${MJ_LAYER_ROOTS}/${name}.files)
  string(REPLACE ";" "\n" listed "${files}")
  file(WRITE ${list_file}.new "${listed}\n")
  file(COPY_FILE ${list_file}.new ${list_file} ONLY_IF_DIFFERENT)
  file(REMOVE ${list_file}.new)
  set(stamp ${MJ_LAYER_ROOTS}/${name}.includes-checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFILES=${list_file} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/LayerIncludes.cmake
    DEPENDS ${files} ${list_file} ${PROJECT_SOURCE_DIR}/cmake/LayerIncludes.cmake
    COMMENT "Checking the includes of layer ${name}")
  add_custom_target(mj_layer_includes_${name} DEPENDS ${stamp})
  add_dependencies(${name} mj_layer_includes_${name})

  set_property(GLOBAL APPEND PROPERTY MJ_LAYERS ${name})
  set_property(GLOBAL PROPERTY MJ_LAYER_FILES_${name} ${files})
  set_property(GLOBAL PROPERTY MJ_LAYER_LINKS_${name} ${ARG_LINKS})
  set_property(GLOBAL PROPERTY MJ_LAYER_BASE_${name} ${base})
endfunction()

# mj_layers_below(result name): the layer and every layer below it (those it links, directly or
# through another).
function(mj_layers_below result name)
  set(found ${name})
  set(next ${name})
  while(next)
    list(POP_FRONT next layer)
    get_property(links GLOBAL PROPERTY MJ_LAYER_LINKS_${layer})
    foreach(link IN LISTS links)
      if(NOT link IN_LIST found)
        list(APPEND found ${link})
        list(APPEND next ${link})
      endif()
    endforeach()
  endwhile()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

function(mj_layer_link target link)
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${target} ${link} SYMBOLIC)
endfunction()

# Every .cpp and .h below `folder` belongs to exactly one layer, but for the files named after
# EXCEPT (the executables' own sources): a file no layer holds would be compiled by none, and its
# header reached by no root.
function(mj_check_layers_cover folder)
  cmake_parse_arguments(ARG "" "" "EXCEPT" ${ARGN})
  file(GLOB_RECURSE left CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  set(held)
  get_property(layers GLOBAL PROPERTY MJ_LAYERS)
  foreach(layer IN LISTS layers)
    get_property(files GLOBAL PROPERTY MJ_LAYER_FILES_${layer})
    list(APPEND held ${files})
  endforeach()
  set(once ${held})
  list(REMOVE_DUPLICATES once)
  list(LENGTH held held_count)
  list(LENGTH once once_count)
  if(NOT held_count EQUAL once_count)
    message(FATAL_ERROR "a file belongs to two layers: the layers' FOLDERS and FILES overlap")
  endif()
  foreach(except IN LISTS ARG_EXCEPT)
    list(APPEND held ${CMAKE_SOURCE_DIR}/${except})
  endforeach()
  list(REMOVE_ITEM left ${held})
  foreach(file IN LISTS left)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${file})
    message(SEND_ERROR "${relative} belongs to no layer: add its folder or file to a layer in CMakeLists.txt")
  endforeach()
endfunction()

# mj_layer_of(result path): the layer holding the file `path` (from the top of the project).
function(mj_layer_of result path)
  get_property(layers GLOBAL PROPERTY MJ_LAYERS)
  foreach(layer IN LISTS layers)
    get_property(files GLOBAL PROPERTY MJ_LAYER_FILES_${layer})
    if(${CMAKE_SOURCE_DIR}/${path} IN_LIST files)
      set(${result} ${layer} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${path} belongs to no layer")
endfunction()
