# The fuzz targets: one source <name>.cpp each, the libraries it calls, extra
# sources, a program's main built as a function (TOOL_MAIN <file> <name>),
# seed globs relative to the source tree (fuzz/seeds/<name>/ is always one),
# and the dictionary of fuzz/dicts/ it uses.
# The file that includes this one defines suite_fuzz_target() to build them
# with libFuzzer (fuzz/CMakeLists.txt) or with a replay main for the tests
# (tests/fuzz/CMakeLists.txt).

suite_fuzz_target(trevane_curve LIBS trevane_core DICT trevane
  SEEDS tests/trevane/golden/*/in/curve*.txt examples/data/curve.txt)
suite_fuzz_target(trevane_filtered LIBS trevane_core DICT trevane
  SEEDS tests/trevane/golden/*/in/filtered.txt examples/data/cds_filtered.txt)
suite_fuzz_target(trevane_list LIBS trevane_core DICT trevane
  SEEDS tests/trevane/golden/*/in/list.txt examples/data/cds_list.txt)
suite_fuzz_target(trevane_fields LIBS trevane_core DICT trevane
  SEEDS tests/trevane/golden/run_one_curve_raw/in/*.txt)
suite_fuzz_target(dexolin_line LIBS dexolin_core DICT trevane
  SEEDS tests/Dexolin/golden/*/stdin)
suite_fuzz_target(dexolin_genome LIBS dexolin_core DICT fasta
  SEEDS tests/Dexolin/golden/*/in/genome.fa)
suite_fuzz_target(fasta_reader LIBS fasta DICT fasta
  SEEDS tests/tamsil_score/golden/*/in/cds.fa tests/qvx/golden/*/in/*.fa)
suite_fuzz_target(matrix_text LIBS tamsil_core SOURCES matrixTarget.cpp DICT matrix
  SEEDS examples/data/Matrix tests/tamsil_score/golden/*/in/M.txt)
suite_fuzz_target(matrix_binary LIBS tamsil_core SOURCES matrixTarget.cpp DICT matrix
  SEEDS tests/tamsil_score/golden/*/in/Matrix)
suite_fuzz_target(qvx_pattern LIBS qvx_core DICT qvx
  SEEDS tests/qvx/golden/*/in/*.pat)
suite_fuzz_target(pelcor_curve LIBS pelcor_base DICT pelcor
  SEEDS tests/pelcor/golden_*/*/in/curve.txt)
suite_fuzz_target(pelcor_starts LIBS pelcor_base DICT pelcor)
suite_fuzz_target(pelcor_score_precds LIBS pelcor_base SOURCES pelcorFixtures.cpp DICT pelcor
  TOOL_MAIN pelcor/pelcorScoreMain.cpp pelcor_score_main
  SEEDS tests/pelcor/golden_score/*/in/precds.txt examples/data/precds_frame.txt)
suite_fuzz_target(pelcor_stat_precds LIBS pelcor_base SOURCES pelcorFixtures.cpp DICT pelcor
  TOOL_MAIN pelcor/pelcorStatMain.cpp pelcor_stat_main
  SEEDS tests/pelcor/golden_stat/*/in/precds.txt examples/data/precds_strand.txt)
suite_fuzz_target(pelcor_restat_seq LIBS pelcor_base SOURCES pelcorFixtures.cpp DICT pelcor
  TOOL_MAIN pelcor/pelcorRestatMain.cpp pelcor_restat_main
  SEEDS tests/pelcor/golden_restat/*/in/seq.txt)
suite_fuzz_target(pelcor_filter_tagged LIBS pelcor_filter SOURCES pelcorFixtures.cpp DICT pelcor
  TOOL_MAIN pelcor/pelcorFilterMain.cpp pelcor_filter_bis_main
  SEEDS tests/pelcor/golden_filter/*/in/tagged.txt)
suite_fuzz_target(tamsil_orf_fasta LIBS orf_core fasta_records DICT fasta
  SEEDS tests/Dexolin/golden/*/in/genome.fa tests/qvx/golden/*/in/seqs.fa)
suite_fuzz_target(tamsil_train_fasta LIBS train_core fasta_records DICT fasta
  SEEDS tests/tamsil_score/golden/*/in/cds.fa)
suite_fuzz_target(tamsil_curve_matrix LIBS tamsil_scan DICT matrix
  SEEDS examples/data/Matrix tests/tamsil_score/golden/*/in/Matrix)
suite_fuzz_target(tamsil_curve_genome LIBS tamsil_scan DICT fasta
  SEEDS tests/Dexolin/golden/*/in/genome.fa tests/qvx/golden/*/in/genome.fa)
suite_fuzz_target(refine_candidates LIBS refine_core DICT refine)
suite_fuzz_target(refine_loci LIBS refine_core DICT refine)
suite_fuzz_target(report_inputs LIBS report_core DICT report)
suite_fuzz_target(qvx_records LIBS qvx_core DICT fasta
  SEEDS tests/qvx/golden/*/in/*.fa)
