# The two everyday commands: `make run` builds and starts the calculator in this terminal,
# `make test` builds and runs the whole test suite. Both check the prerequisites first.
BUILD_DIR ?= build
SANITIZE ?= OFF
CMAKE_FLAGS ?=

.PHONY: run test build configure prerequisites clean

run: build
	@$(BUILD_DIR)/bin/figurometer

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure

build: configure
	cmake --build $(BUILD_DIR)

configure: prerequisites
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DFIGUROMETER_SANITIZE=$(SANITIZE) $(CMAKE_FLAGS) >/dev/null

prerequisites:
	@./tools/check-prerequisites

clean:
	rm -rf $(BUILD_DIR)
