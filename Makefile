# Thin wrapper around CMake.
#   make        release programs in build/bin
#   make test   sanitized build (ASan + UBSan) in build-test, then every test through CTest
#   make check  plain build with the tests in build-check, then every test but the slow ones
#   make demo   release build, then the example run
#   make bench  release build with the benchmark helpers, then the genome-scale timings (by hand only)
#   make fuzz   libFuzzer build (clang) in build-fuzz, then every fuzz target SECONDS seconds (default 30)

JOBS ?= 2
SECONDS ?= 30

.PHONY: all build test check demo bench fuzz clean

all: build

build:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
	cmake --build build -j $(JOBS)

test:
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	      -DSUITE_TESTS=ON -DSUITE_SANITIZE=ON -DSUITE_WERROR=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && ctest --output-on-failure -j $(JOBS)

check:
	cmake -S . -B build-check -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_TESTS=ON -DSUITE_WERROR=ON
	cmake --build build-check -j $(JOBS)
	cd build-check && ctest --output-on-failure -j $(JOBS) --label-exclude slow

demo: build
	examples/demo.sh build/bin

bench:
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSUITE_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	bench/run.sh build-bench/bin

fuzz:
	CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_FUZZ=ON
	cmake --build build-fuzz --target fuzz_all -j $(JOBS)
	fuzz/run.sh build-fuzz $(SECONDS)

clean:
	rm -rf build build-test build-check build-bench build-fuzz
