# The front door. Each goal installs the packages it lacks, then hands over to CMake. Everything lands in build/.

PRESET ?= release
BUILD := build/$(PRESET)
PLUGINS := $(BUILD)/VORA_artefacts/$(if $(filter release,$(PRESET)),Release,Debug)
SOURCES = $(shell find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print)

DEMO := build/demo
IN = $(DEMO)/before.wav
VST3_DIR ?= $(HOME)/.vst3
LV2_DIR ?= $(HOME)/.lv2

# The tests get a display of their own, so they neither need one nor open windows on yours.
XVFB := xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -noreset'
CTEST := ctest --output-on-failure --no-tests=error --parallel $(shell nproc)

.PHONY: all run test window install windows test-windows test-sanitizers bench artwork format check-format clean
.NOTPARALLEL:

all: needs-build
	cmake --preset $(PRESET)
	cmake --build $(BUILD)

run: all
	@mkdir -p $(DEMO)
	$(BUILD)/bin/vora-demo-loop $(DEMO)/before.wav
	$(BUILD)/bin/vora-host render "$(IN)" $(DEMO)/after-vora.wav --vor 0.6 --type 0
	$(BUILD)/bin/vora-host render "$(IN)" $(DEMO)/after-tamsine.wav --vor 0.6 --type 1
	@echo
	@echo "Before:    $(IN)"
	@echo "After:     $(DEMO)/after-vora.wav"
	@echo "           $(DEMO)/after-tamsine.wav"
	@echo "Plug-ins:  $(PLUGINS)/VST3/VORA.vst3"
	@echo "           $(PLUGINS)/LV2/VORA.lv2"
	@echo "           $(PLUGINS)/Standalone/VORA"

test: needs-test all
	$(XVFB) $(CTEST) --test-dir $(BUILD)

window: all
	$(PLUGINS)/Standalone/VORA

# The old files are unlinked, not overwritten, because a running host may have them loaded.
install: all
	mkdir -p "$(VST3_DIR)" "$(LV2_DIR)"
	cp -R --remove-destination $(PLUGINS)/VST3/VORA.vst3 "$(VST3_DIR)"
	cp -R --remove-destination $(PLUGINS)/LV2/VORA.lv2 "$(LV2_DIR)"

windows: needs-build needs-windows
	cmake --preset windows
	cmake --build build/windows --target VORA_VST3 VORA_Standalone
	@echo "For Windows: build/windows/VORA_artefacts/Release/VST3/VORA.vst3 and Standalone/VORA.exe"

test-windows: needs-test needs-wine windows
	cmake --build build/windows
	$(XVFB) sh -c 'cmake/mingw/run-in-wine wineboot && $(CTEST) --test-dir build/windows'

test-sanitizers:
	$(MAKE) test PRESET=asan
	$(MAKE) test PRESET=tsan

bench: needs-bench all
	$(BUILD)/bin/vora-bench

# Renders the pictures from their SVG sources, and photographs the window anew.
artwork: needs-artwork
	resources/render-pictures
	$(MAKE) all
	cd docs && ../$(BUILD)/bin/vora-screenshots

format: needs-format
	@clang-format -i $(SOURCES)

check-format: needs-format
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build

needs-%:
	@tools/install-packages $*
