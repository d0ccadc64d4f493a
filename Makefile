# The two everyday commands: `make run` builds and starts the calculator in this terminal,
# `make test` builds and runs the whole test suite. `make run` builds only the programs and
# checks only what building needs; `make test` also checks the test tools.
BUILD_DIR ?= build
SANITIZE ?= OFF
CMAKE_FLAGS ?=

# What `make run` builds: the calculator and its companion converter.
PROGRAMS = figurometer angvert

# A build folder that `make run` configures first leaves the tests out, so GoogleTest is not
# needed to run the calculator; `make test` turns them on.
RUN_OPTIONS = $(if $(wildcard $(BUILD_DIR)/CMakeCache.txt),,-DFIGUROMETER_TESTS=OFF)

CONFIGURE = cmake -S . -B $(BUILD_DIR) -G Ninja -DFIGUROMETER_SANITIZE=$(SANITIZE)

.PHONY: run test build programs configure prerequisites build-prerequisites clean

run: programs
	@$(BUILD_DIR)/bin/figurometer

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure

programs: build-prerequisites
	@$(CONFIGURE) $(RUN_OPTIONS) $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD_DIR) --target $(PROGRAMS)

build: configure
	cmake --build $(BUILD_DIR)

configure: prerequisites
	@$(CONFIGURE) -DFIGUROMETER_TESTS=ON $(CMAKE_FLAGS) >/dev/null

prerequisites:
	@./tools/check-prerequisites

build-prerequisites:
	@./tools/check-prerequisites --build

clean:
	rm -rf $(BUILD_DIR)
