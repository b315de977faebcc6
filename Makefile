# A thin front to the CMake presets. Every goal first installs the packages that it lacks.

SHELL = bash
.SHELLFLAGS = -o pipefail -c

CASE = examples/stimmig.json
BENCH_FLAGS = --benchmark_repetitions=25 --benchmark_min_time=0.05 --benchmark_enable_random_interleaving=true
FUZZ_SECONDS = 60
FUZZ_JOBS = $(shell nproc)

SOURCES = $(shell find apps bench fuzz host plugin ruleset runtime tests -name '*.h' -o -name '*.cpp')

.PHONY: build run test sanitize bench fuzz windows format check-format clean
.NOTPARALLEL:

build: configure-release
	cmake --build --preset release

kafu-check kafu-bench: configure-release
	cmake --build --preset release --target $@

run: kafu-check
	build/release/bin/kafu-check "$(CASE)"

test: build
	ctest --preset release

sanitize: configure-sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

bench: kafu-bench
	build/release/bin/kafu-bench $(BENCH_FLAGS)

# The corpus grows from run to run in build/fuzz/corpus; the input of a find lands beside it.
fuzz: packages-fuzz configure-fuzz
	cmake --build --preset fuzz
	mkdir -p build/fuzz/corpus
	build/fuzz/bin/kafu-fuzz build/fuzz/corpus -dict=fuzz/werte.dict -artifact_prefix=build/fuzz/ -timeout=20 \
	    -max_total_time=$(FUZZ_SECONDS) -fork=$(FUZZ_JOBS) -ignore_timeouts=0 -ignore_ooms=0 \
	    -entropic_scale_per_exec_time=1 2>&1 | grep --line-buffered -v NEW_FUNC

windows: packages-windows configure-win32 configure-win64 kafu-check
	cmake --build --preset win32
	cmake --build --preset win64
	tests/windows/run-under-wine

format: packages-format
	@clang-format -i $(SOURCES)

check-format: packages-format
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build

configure-%: packages-build
	@test -f build/$*/build.ninja || cmake --preset $*

packages-%:
	@tools/install-packages $*
