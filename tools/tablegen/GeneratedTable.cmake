# A table worked out at build time by its own builder and compiled into the builder's layer as
# constant data: the tool NAME (tools/NAME/main.cpp with the BUILDER source, compiled on its own,
# so it waits for no library, with the include roots of the builder's layer) writes OUTPUT (under
# the build's generated/ folder).
function(mj_generated_table NAME)
  cmake_parse_arguments(ARG "" "BUILDER;OUTPUT;COMMENT" "" ${ARGN})
  mj_layer_of(layer ${ARG_BUILDER})
  add_executable(${NAME} ${CMAKE_SOURCE_DIR}/tools/${NAME}/main.cpp ${CMAKE_SOURCE_DIR}/${ARG_BUILDER})
  target_include_directories(${NAME} PRIVATE $<TARGET_PROPERTY:${layer},INTERFACE_INCLUDE_DIRECTORIES>
                             ${CMAKE_SOURCE_DIR}/tools)
  mj_target_defaults(${NAME})
  set(source ${CMAKE_BINARY_DIR}/generated/${ARG_OUTPUT})
  add_custom_command(
    OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:${NAME}> ${source}
    DEPENDS ${NAME}
    COMMENT "${ARG_COMMENT}")
  # Numbers only, some megabytes of them: compiled on its own, without the unity units or the
  # precompiled header, neither of which it needs.
  set_source_files_properties(${source} PROPERTIES GENERATED ON SKIP_UNITY_BUILD_INCLUSION ON
                              SKIP_PRECOMPILE_HEADERS ON)
  target_sources(${layer} PRIVATE ${source})
endfunction()
