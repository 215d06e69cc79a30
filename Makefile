# The front door. Each goal installs the packages it lacks, then hands over to CMake. Everything lands in build/.

PRESET ?= release
BUILD := build/$(PRESET)

.PHONY: all test bench format check-format clean

all: needs-build
	cmake --preset $(PRESET)
	cmake --build $(BUILD)

test: needs-test all
	ctest --test-dir $(BUILD) --output-on-failure --no-tests=error --parallel $(shell nproc)

bench: needs-bench all
	$(BUILD)/bin/vora-bench

format: needs-format
	clang-format -i $(shell git ls-files '*.h' '*.cpp')

clean:
	rm -rf build

needs-%:
	@tools/install-packages $*
