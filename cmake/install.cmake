# `cmake --install <build> --prefix P`: the programs and trevane_pipeline in
# P/bin, the pipeline's parts and the Snakemake workflow in
# P/share/trevane_suite, the man pages in P/share/man/man1.
# The pipeline finds its parts as <bin>/../share/trevane_suite, so the two
# destinations are fixed. Included by the top CMakeLists.txt after the
# programs' directories: every program target defined then is installed.

if(NOT TARGET trevane)
  message(FATAL_ERROR "cmake/install.cmake: include it after the programs' directories")
endif()
foreach(prog trevane Dexolin tamsil_score qvx pelcor_score pelcor_stat pelcor_restat
        pelcor_filter_bis tamsil_orf tamsil_train tamsil_curve trevane_refine trevane_report)
  if(TARGET ${prog})
    install(TARGETS ${prog} RUNTIME DESTINATION bin)
  endif()
endforeach()

# trevane_pipeline and its parts, as pipeline/CMakeLists.txt lays them out in
# the build tree.
install(PROGRAMS ${CMAKE_BINARY_DIR}/bin/trevane_pipeline DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/trevane_suite/ DESTINATION share/trevane_suite)
install(DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/../workflow/ DESTINATION share/trevane_suite/workflow)
file(GLOB SUITE_MAN_PAGES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../man/*.1)
install(FILES ${SUITE_MAN_PAGES} DESTINATION share/man/man1)
