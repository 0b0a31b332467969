# Libraries from Debian's packages (scripts/setup installs them).

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
add_library(mj_sdl INTERFACE)
target_link_libraries(mj_sdl INTERFACE PkgConfig::SDL)

pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
add_library(mj_curl INTERFACE)
target_link_libraries(mj_curl INTERFACE PkgConfig::CURL)

find_package(Fontconfig REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)

if(MJ_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(MJ_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
