# trevane_plain: trevane with the lookups of its frameshift walk answered by
# plain scans of the CDS list, the coding-block map and the curve (the tests'
# reference scans, tests/trevane/plain_scans.cpp) in place of the indexes:
# the benchmark's point of comparison. The indexed files are left out and
# bench/trevane_plain_lookups.cpp defines the same functions.
set(trevane_indexed_sources trevaneCdsIndex.cpp trevaneMapRuns.cpp trevaneStretchMemo.cpp)
get_target_property(trevane_plain_sources trevane_core SOURCES)
get_target_property(trevane_plain_dir trevane_core SOURCE_DIR)
list(REMOVE_ITEM trevane_plain_sources ${trevane_indexed_sources})
list(TRANSFORM trevane_plain_sources PREPEND ${trevane_plain_dir}/)
add_executable(trevane_plain
  ${trevane_plain_dir}/trevaneMain.cpp
  ${trevane_plain_sources}
  ${PROJECT_SOURCE_DIR}/tests/trevane/plain_scans.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/trevane_plain_lookups.cpp)
target_include_directories(trevane_plain PRIVATE ${PROJECT_SOURCE_DIR}/tests/trevane)
target_link_libraries(trevane_plain PRIVATE trevane_base)
