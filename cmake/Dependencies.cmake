# Libraries from Debian's packages (scripts/setup installs them).

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
# SDL_mixer is opened by the window's audio engine when it starts (engine/audio/MixerLibrary.h):
# linked, it and its decoders' sixty-odd libraries were loaded by every program start, each of the
# thousands of test processes included. Its header is still used, so only the link leaves it out.
get_target_property(MJ_SDL_LINKED PkgConfig::SDL INTERFACE_LINK_LIBRARIES)
list(FILTER MJ_SDL_LINKED EXCLUDE REGEX "SDL2_mixer")
set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_LINK_LIBRARIES "${MJ_SDL_LINKED}")
add_library(mj_sdl INTERFACE)
target_link_libraries(mj_sdl INTERFACE PkgConfig::SDL ${CMAKE_DL_LIBS})
# SDL's headers pull in every x86 intrinsics header (some 50,000 lines) for code that includes
# them; nothing here uses SDL's inline intrinsics, and the one file that uses intrinsics includes
# its own header.
target_compile_definitions(mj_sdl INTERFACE SDL_DISABLE_MMINTRIN_H SDL_DISABLE_XMMINTRIN_H
  SDL_DISABLE_EMMINTRIN_H SDL_DISABLE_PMMINTRIN_H SDL_DISABLE_IMMINTRIN_H)

pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
add_library(mj_curl INTERFACE)
target_link_libraries(mj_curl INTERFACE PkgConfig::CURL)

find_package(Fontconfig REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)

# The programs allocate through mimalloc: a hand of headless play builds and drops thousands of
# small records, and glibc's malloc spends about a seventh of a hand's instructions on them.
# Linked by the executables (a shared library listed before libc takes over malloc and operator
# new for the whole process). The sanitizer and fuzz builds keep the system allocator, which
# their runtimes replace themselves.
add_library(mj_malloc INTERFACE)
if(NOT MJ_SANITIZE AND NOT MJ_FUZZ)
  find_package(mimalloc 2.0 REQUIRED)
  target_link_libraries(mj_malloc INTERFACE mimalloc)
endif()

if(MJ_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(MJ_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
