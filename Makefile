# A thin front to the CMake presets. Every goal first installs the packages that it lacks.

SOURCES = $(shell find $(wildcard apps bench fuzz host plugin ruleset runtime tests) -name '*.h' -o -name '*.cpp')

CASE = examples/stimmig.json

.PHONY: build run test sanitize format check-format clean

build: configure-release
	cmake --build --preset release

run: configure-release
	@cmake --build --preset release --target kafu-check
	build/release/bin/kafu-check "$(CASE)"

test: build
	ctest --preset release

sanitize: configure-sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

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
