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

# `make random-walk`: the random whole-session test at length, on a sanitizer build, over
# RANDOM_EVENTS events split across RANDOM_JOBS processes.
RANDOM_EVENTS ?= 10000000
RANDOM_JOBS ?= $(shell nproc)
RANDOM_BUILD_DIR ?= build-asan

# `make fuzz`: the libFuzzer targets (fuzz/), built with clang in their own folder and run for
# FUZZ_SECONDS each in FUZZ_JOBS processes.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_TARGETS = input_decoder number_format units expression

# `make bench`: the terminal benchmarks, beside a busy-poll build in a folder of its own, then
# the solve command beside its floors; all on a Release build, as README installs it.
BENCH_BUILD_DIR ?= build-release
BENCH_BUSY_POLL_DIR ?= build-busy-poll

.PHONY: run test build programs configure prerequisites build-prerequisites clean random-walk \
	fuzz bench package drawings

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

random-walk:
	@$(MAKE) --no-print-directory build BUILD_DIR=$(RANDOM_BUILD_DIR) SANITIZE=ON
	@./tools/random-walk $(RANDOM_BUILD_DIR)/bin/figurometer_tests $(RANDOM_EVENTS) $(RANDOM_JOBS)

fuzz: build-prerequisites
	@command -v clang++ >/dev/null || { echo "make fuzz needs clang: apt-get install clang"; exit 1; }
	@cmake -S . -B $(FUZZ_BUILD_DIR) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DFIGUROMETER_FUZZ=ON \
	  -DFIGUROMETER_TESTS=OFF -DFIGUROMETER_BENCH=OFF >/dev/null
	cmake --build $(FUZZ_BUILD_DIR)
	@./tools/run-fuzzers $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS) $(FUZZ_JOBS) $(FUZZ_TARGETS)

bench: build-prerequisites
	@cmake -S . -B $(BENCH_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DFIGUROMETER_TESTS=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake -S . -B $(BENCH_BUSY_POLL_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DFIGUROMETER_BENCH_BUSY_POLL=ON -DFIGUROMETER_TESTS=OFF -DFIGUROMETER_BENCH=OFF >/dev/null
	cmake --build $(BENCH_BUSY_POLL_DIR) --target figurometer
	FIGUROMETER_BUSY_POLL_BINARY=$(abspath $(BENCH_BUSY_POLL_DIR))/bin/figurometer \
	  cmake --build $(BENCH_BUILD_DIR) --target bench
	cmake --build $(BENCH_BUILD_DIR) --target solve_bench

# `make package`: the Debian package (cmake/Packaging.cmake) from a Release build of its own,
# written into PACKAGE_BUILD_DIR; install it with `sudo apt install ./figurometer_*.deb`.
PACKAGE_BUILD_DIR ?= build-package

package: build-prerequisites
	@command -v dpkg-shlibdeps >/dev/null || { echo "make package needs dpkg-dev: apt-get install dpkg-dev"; exit 1; }
	@cmake -S . -B $(PACKAGE_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DFIGUROMETER_TESTS=OFF \
	  -DFIGUROMETER_BENCH=OFF >/dev/null
	cmake --build $(PACKAGE_BUILD_DIR)
	cd $(PACKAGE_BUILD_DIR) && cpack --config CPackConfig.cmake
	@ls $(PACKAGE_BUILD_DIR)/figurometer_*.deb

# `make drawings`: the drawings the README shows (doc/*.svg), drawn again by the calculator;
# a test compares them with what it draws, so run this after changing how drawings look.
drawings: programs
	./tools/make-drawings $(BUILD_DIR)/bin/figurometer doc

prerequisites:
	@./tools/check-prerequisites

build-prerequisites:
	@./tools/check-prerequisites --build

clean:
	rm -rf $(BUILD_DIR)
