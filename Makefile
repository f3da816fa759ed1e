# make run: build and start the program. make test: build and run every test.
# Both install the missing Debian packages first (scripts/install-deps).
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

# ccache (used by the build when installed) finds its results again from another clone of the
# project, as a CI runner's fresh checkout is.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= true

.PHONY: deps configure build program run test bench fuzz clean

deps:
	@scripts/install-deps

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

configure: $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The program alone, without the tests and benchmarks.
program: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target velmora

# The packages go in before the build starts, even under "make -j".
run: deps
	@$(MAKE) --no-print-directory program
	$(BUILD_DIR)/velmora

test: deps
	@$(MAKE) --no-print-directory build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Google Benchmark's own options, e.g. BENCH_ARGS="--benchmark_filter=Events --benchmark_repetitions=5".
BENCH_ARGS ?=

bench: deps
	@$(MAKE) --no-print-directory build
	$(BUILD_DIR)/bench/velmora_bench $(BENCH_ARGS)

# The fuzzing program under the sanitizers, in its own folder; seeded and bounded (inputs, seconds).
# Inputs that give a sanitizer report or hang are kept in $(FUZZ_DIR)/findings for --replay; then
# the kill loop runs FUZZ_KILLS kills.
FUZZ_DIR ?= build-fuzz
FUZZ_SEED ?= 1
FUZZ_COUNT ?= 3000
FUZZ_SECONDS ?= 240
FUZZ_KILLS ?= 1000

fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target velmora_fuzz
	$(FUZZ_DIR)/fuzz/velmora_fuzz --seed $(FUZZ_SEED) --count $(FUZZ_COUNT) --seconds $(FUZZ_SECONDS) \
		--kills $(FUZZ_KILLS) --out $(FUZZ_DIR)/findings

clean:
	rm -rf $(BUILD_DIR) $(FUZZ_DIR)
