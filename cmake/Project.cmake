# Shared compile settings, the unity units and the precompiled headers (the layer libraries
# themselves: cmake/Layers.cmake).

set(MJ_EMPTY_SOURCE ${CMAKE_BINARY_DIR}/mj_empty.cpp)
if(NOT EXISTS ${MJ_EMPTY_SOURCE})
  file(WRITE ${MJ_EMPTY_SOURCE} "// placeholder for a target whose folder has no sources yet\n")
endif()

function(mj_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(MJ_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(MJ_RELEASE)
    target_compile_definitions(${target} PRIVATE MJ_RELEASE=1)
  endif()
endfunction()

# The disk of a build machine is small: libraries are archived thin (the archive names its
# objects instead of holding a second copy) and debug sections are written compressed.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_C_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_C_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
add_compile_options(-gz)
add_link_options(-Wl,--compress-debug-sections=zlib)

# The optimised build with debug information (the dev preset) records line tables and function
# names only: backtraces, sanitizer reports and profiles keep file and line, and a library unit
# builds a fifth to a quarter faster than with full debug information. MJ_FULL_DEBUG_INFO=ON
# records types and variables too, for stepping through the code in a debugger.
option(MJ_FULL_DEBUG_INFO "Full debug information (types and variables) in the RelWithDebInfo build" OFF)
if(NOT MJ_FULL_DEBUG_INFO)
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
endif()

# The executables are large (the test binary holds every test and the whole client): the LLVM
# linker links them in a fraction of the time and memory of the system one. A link-time optimised
# gcc build keeps the system linker, which reads gcc's intermediate code.
find_program(MJ_LLD ld.lld)
if(MJ_LLD AND NOT CMAKE_INTERPROCEDURAL_OPTIMIZATION)
  add_link_options(-fuse-ld=lld)
endif()

# Most of a source's compile time is spent reading the headers it shares with its neighbours and
# generating the inline and template code they all use. A unity build compiles a folder's sources a
# few at a time as one unit, so that work is done once per unit. Units follow folders, so a source
# added to one folder regroups only that folder's units. A source whose file-local names clash with
# a neighbour's is listed in cmake/UnityAlone.cmake and compiled on its own.
# The libraries' folders are mostly small (a feature's views, models or configs, one to three
# sources each), and a unit per small folder paid that shared work again for one or two sources: a
# library unit gathers a whole feature folder with its subfolders (the first four levels of the
# path, such as src/app/views/activity), a feature folder of fewer than eight sources joins the
# folder above it (src/app/views/bag joins src/app/views), and a unit holds up to sixteen sources:
# about half as many library units as twelve to a unit by feature folder alone. The benchmark and
# tool sources keep a unit per folder. A test unit gathers an area with its subfolders (the first
# three levels of the path, such as tests/app/views), and an area of fewer than eight sources joins
# the one above it (tests/app/audio joins tests/app): a unit's own share (the project headers it
# reads, the inline and template code of the libraries and the test framework it generates) was
# about half of a test unit's time at eight sources. The sources and support headers of a unit
# folder therefore give their file-local helpers names of their own; a helper two of them need
# lives in one header. A source added to a unit folder moves its later sources one place on, so a
# clash can show in a unit the change did not touch: the error names both files.
option(MJ_UNITY "Compile each folder's sources together, a few to a unit" ON)
set(MJ_UNITY_SOURCES_PER_UNIT 8 CACHE STRING "Sources compiled together in one unit of a unity build")
set(MJ_UNITY_LIBRARY_SOURCES_PER_UNIT 16 CACHE STRING "Sources compiled together in one unit of a library")
set(MJ_UNITY_LIBRARY_FOLDER_DEPTH 4 CACHE STRING
    "Path levels that name a library's unit folder: deeper folders join the unit folder above them")
set(MJ_UNITY_TEST_SOURCES_PER_UNIT 28 CACHE STRING "Sources compiled together in one unit of the test executable")
set(MJ_UNITY_TEST_FOLDER_DEPTH 3 CACHE STRING
    "Path levels that name a test unit's folder: deeper folders join the unit folder above them")
set(MJ_UNITY_LIBRARY_SMALL_FOLDER 8 CACHE STRING
    "A library unit folder with fewer sources than this joins the unit folder above it (0: none)")
set(MJ_UNITY_TEST_SMALL_FOLDER 8 CACHE STRING
    "A test unit folder with fewer sources than this joins the unit folder above it (0: none)")
include(${CMAKE_CURRENT_LIST_DIR}/UnityAlone.cmake)
# MJ_UNITY_FOLDER_DEPTH, when the caller sets it, cuts each source's folder to that many path levels.
# MJ_UNITY_SMALL_FOLDER, when the caller sets it, sends the sources of a unit folder holding fewer
# sources than that to the unit folder one level up.
function(mj_unity_groups target)
  if(NOT MJ_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  set(sources ${ARGN})
  list(SORT sources)
  set(folders)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    get_filename_component(folder ${relative} DIRECTORY)
    if(MJ_UNITY_FOLDER_DEPTH)
      string(REPLACE "/" ";" levels "${folder}")
      list(LENGTH levels level_count)
      if(level_count GREATER MJ_UNITY_FOLDER_DEPTH)
        list(SUBLIST levels 0 ${MJ_UNITY_FOLDER_DEPTH} levels)
        list(JOIN levels "/" folder)
      endif()
    endif()
    list(APPEND folders ${folder})
    string(MAKE_C_IDENTIFIER "${folder}" id)
    math(EXPR size_${id} "${size_${id}} + 0 + 1")
  endforeach()
  set(index 0)
  foreach(source IN LISTS sources)
    list(GET folders ${index} folder)
    math(EXPR index "${index} + 1")
    string(MAKE_C_IDENTIFIER "${folder}" id)
    if(MJ_UNITY_SMALL_FOLDER AND size_${id} LESS MJ_UNITY_SMALL_FOLDER AND folder MATCHES "/")
      get_filename_component(folder ${folder} DIRECTORY)
      string(MAKE_C_IDENTIFIER "${folder}" id)
    endif()
    # A source compiled alone still counts, so listing it leaves its neighbours' units as they were.
    math(EXPR unit "${count_${id}} + 0")
    math(EXPR unit "${unit} / ${MJ_UNITY_SOURCES_PER_UNIT}")
    math(EXPR count_${id} "${count_${id}} + 0 + 1")
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    if(relative IN_LIST MJ_UNITY_ALONE)
      continue()
    endif()
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${id}_${unit})
  endforeach()
endfunction()

if(MJ_SANITIZE)
  # Pointer-overflow checks sit on nearly every iterator step: they made four fifths of the check
  # records and half the code, so every test process started slower (the records are registered
  # and scanned for leaks at each start) and every source took half as long again to build. The
  # address checks still catch any access out of bounds; the fuzz targets, which feed hostile
  # lengths to the parsers, keep the pointer-overflow checks.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=pointer-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  # Every check site carries its own static record, padded by the address sanitizer: the test
  # binary holds millions of them. Linked position-independent, the loader relocates each one at
  # every start; linked at a fixed address, nothing is touched until a check fires.
  add_link_options(-fsanitize=address,undefined -no-pie)
endif()

# Profile-guided optimisation (gcc): a training build records which branches and calls the program
# takes as it runs (MJ_PGO=generate), and a release build then arranges and inlines its code by that
# record (MJ_PGO=use); scripts/release does both. The build folder's own path is left out of the
# record's file names, so a record made in one build folder serves a build in another.
set(MJ_PGO "" CACHE STRING "Profile-guided optimisation: empty, generate or use")
set(MJ_PGO_DIR "" CACHE PATH "Folder of the profile record (MJ_PGO)")
if(MJ_PGO)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "MJ_PGO needs gcc")
  endif()
  if(NOT MJ_PGO_DIR)
    message(FATAL_ERROR "MJ_PGO needs MJ_PGO_DIR, the folder of the profile record")
  endif()
  if(MJ_PGO STREQUAL "generate")
    # Atomic counters: the build's own sound generator, which the training build also runs, works
    # on several threads, and plain counters raced there make a record the release build refuses
    # as corrupt. The one thread that plays the hands pays a little more for its training run.
    add_compile_options(-fprofile-generate=${MJ_PGO_DIR} -fprofile-update=atomic
                        -fprofile-prefix-path=${CMAKE_BINARY_DIR})
    add_link_options(-fprofile-generate=${MJ_PGO_DIR})
  elseif(MJ_PGO STREQUAL "use")
    # Code the training never ran is optimised as usual, not for size; sources the training
    # build never ran have no record, which is no fault. A source changed since the training
    # still builds (gcc makes a record that no longer fits an error), without the record for what
    # changed: scripts/release makes a fresh one.
    add_compile_options(-fprofile-use=${MJ_PGO_DIR} -fprofile-partial-training -Wno-missing-profile
                        -Wno-error=coverage-mismatch -fprofile-prefix-path=${CMAKE_BINARY_DIR})
  else()
    message(FATAL_ERROR "MJ_PGO is empty, generate or use, not ${MJ_PGO}")
  endif()
endif()

# Fuzz builds instrument every library for coverage, so libFuzzer can steer into the code under
# test (the fuzz targets add the fuzzer's own main).
if(MJ_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The tests, benchmarks and tools precompile the standard headers (and the tests their framework):
# parsing them was most of each such source's compile time. The standard library silences gcc's
# out-of-bounds warnings on its inlined string copies with `#pragma GCC diagnostic` in its character
# traits, and gcc 12 does not carry such pragmas into a precompiled header: read from one, the
# copies are reported wherever a source inlines a concatenation, so the precompiling executables
# turn those warnings off. The libraries precompile only headers without such pragmas
# (mj_precompile_library below) and keep every warning.
option(MJ_PCH "Precompile the standard headers of the libraries and of the test, benchmark and tool executables" ON)
# gcc collects its own garbage whenever its heap has grown past a threshold (by default at most
# 128 MB, then twice what was live at the last collection), and each collection walks everything
# live. A test unit starts from the precompiled header (some 130 MB) and passed the threshold
# several times on its way to about 900 MB; with the first collection at 1 GB it builds in about a
# tenth less processor time and peaks some 200 MB higher (about 1.1 GB). A library unit, which
# starts from the libraries' smaller precompiled header, gains a few per cent at most.
set(MJ_PCH_GCC_HEAP_KB 1048576 CACHE STRING
    "gcc heap size (KB) before its first garbage collection, for every precompiling target; 0 keeps gcc's default")
function(mj_precompile_std target)
  if(MJ_PCH)
    target_precompile_headers(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${PROJECT_SOURCE_DIR}/cmake/pch/Std.h> ${ARGN})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread
                             -Wno-restrict)
      if(MJ_PCH_GCC_HEAP_KB)
        target_compile_options(${target} PRIVATE --param=ggc-min-heapsize=${MJ_PCH_GCC_HEAP_KB})
      endif()
    endif()
  endif()
endfunction()

# The libraries precompile the headers of cmake/pch/Library.h: the standard containers and
# algorithms and the media library's headers: reading them saved a small unit about a tenth of its
# processor time. The string and stream headers stay out (Library.h says why), so the libraries
# need no warning turned off. The layer libraries compile with the same flags and share one
# precompiled header. gcc's first garbage collection comes at 1 GB for them too; the largest
# library unit (sixteen sources) then peaks at about 1.5 GB.
function(mj_precompile_library target)
  if(NOT MJ_PCH)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY MJ_LIBRARY_PCH_OWNER)
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
    # The shared header holds the media library's headers and was made with that library's
    # compile flags (its definitions change what the system headers declare); gcc uses it only
    # under the same definitions, so a library that does not link the media library (platform)
    # compiles with them all the same.
    foreach(kind IN ITEMS COMPILE_OPTIONS COMPILE_DEFINITIONS INCLUDE_DIRECTORIES)
      set_property(TARGET ${target} APPEND PROPERTY ${kind} $<TARGET_PROPERTY:mj_sdl,INTERFACE_${kind}>)
    endforeach()
  else()
    target_precompile_headers(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${PROJECT_SOURCE_DIR}/cmake/pch/Library.h>)
    set_property(GLOBAL PROPERTY MJ_LIBRARY_PCH_OWNER ${target})
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND MJ_PCH_GCC_HEAP_KB)
    target_compile_options(${target} PRIVATE --param=ggc-min-heapsize=${MJ_PCH_GCC_HEAP_KB})
  endif()
endfunction()
