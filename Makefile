# The front door. Each goal installs the packages it lacks, then hands over to CMake. Everything lands in build/.

PRESET ?= release
BUILD := build/$(PRESET)
PLUGINS := $(BUILD)/VORA_artefacts/$(if $(filter release,$(PRESET)),Release,Debug)
SOURCES = $(shell git ls-files '*.h' '*.cpp')

# Always on a display of its own, so that the tests neither need one nor open windows on yours.
CTEST = xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -noreset' \
        ctest --output-on-failure --no-tests=error --parallel $(shell nproc)

.PHONY: all test window bench artwork format check-format clean
.NOTPARALLEL:

all: needs-build
	cmake --preset $(PRESET)
	cmake --build $(BUILD)

test: needs-test all
	$(CTEST) --test-dir $(BUILD)

window: all
	$(PLUGINS)/Standalone/VORA

bench: needs-bench all
	$(BUILD)/bin/vora-bench

# Renders the pictures from their SVG sources, and photographs the window anew.
artwork: needs-artwork
	resources/render-pictures
	$(MAKE) all
	cd docs && ../$(BUILD)/bin/vora-screenshots

format: needs-format
	clang-format -i $(SOURCES)

clean:
	rm -rf build

needs-%:
	@tools/install-packages $*
