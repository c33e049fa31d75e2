# qvx_scan_compare: qvx's plain window scan against its bit-parallel matcher
# on one search (bench/bench_qvx.sh prints the figure).
add_executable(qvx_scan_compare ${CMAKE_CURRENT_SOURCE_DIR}/qvx_scan_compare.cpp)
target_link_libraries(qvx_scan_compare PRIVATE qvx_core fasta)
