# Shared by the libFuzzer build and the replay tests: the target's
# executable from its source, the shared helpers, extra sources and a
# program's main built as a function; and the list of its seed files.
# suite_fuzz_executable(<executable> <name> <extra sources...>) reads the
# parsed arguments fuzz_LIBS, fuzz_SOURCES and fuzz_TOOL_MAIN of the caller.
function(suite_fuzz_executable executable name)
  list(TRANSFORM fuzz_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/fuzz/)
  add_executable(${executable} ${PROJECT_SOURCE_DIR}/fuzz/${name}.cpp
                 ${PROJECT_SOURCE_DIR}/fuzz/fuzzInput.cpp ${fuzz_SOURCES} ${ARGN})
  target_include_directories(${executable} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
  target_link_libraries(${executable} PRIVATE ${fuzz_LIBS})
  if(fuzz_TOOL_MAIN)
    list(GET fuzz_TOOL_MAIN 0 file)
    list(GET fuzz_TOOL_MAIN 1 function)
    add_library(${executable}_tool OBJECT ${PROJECT_SOURCE_DIR}/${file})
    target_compile_definitions(${executable}_tool PRIVATE main=${function})
    target_link_libraries(${executable}_tool PRIVATE ${fuzz_LIBS})
    target_sources(${executable} PRIVATE $<TARGET_OBJECTS:${executable}_tool>)
  endif()
endfunction()

# The seed files of a target: its SEEDS globs and fuzz/seeds/<name>/.
function(suite_fuzz_seeds out name)
  set(globs ${fuzz_SEEDS})
  list(TRANSFORM globs PREPEND ${PROJECT_SOURCE_DIR}/)
  file(GLOB seeds LIST_DIRECTORIES false CONFIGURE_DEPENDS ${globs}
       ${PROJECT_SOURCE_DIR}/fuzz/seeds/${name}/*)
  set(${out} ${seeds} PARENT_SCOPE)
endfunction()
