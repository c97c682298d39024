# Set-up and everyday commands. Both targets install missing packages first.
#   make test              build and run every test (CI preset: warnings are errors)
#   make test PRESET=asan  the same under AddressSanitizer and UndefinedBehaviorSanitizer
#   make run [ARGS=...]    build and run the game executable
#   make bench             build the benchmarks in release mode and run them
#   make fuzz [FUZZ_SECONDS=60] [FUZZ_TARGETS="scene names"]
#                          build the fuzz targets (clang) and run each for FUZZ_SECONDS

PRESET ?= ci
RUN_PRESET ?= release
CROWD := build/$(RUN_PRESET)/app/crowd
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?=

.PHONY: test run bench fuzz deps format

deps:
	@scripts/install-deps.sh

test: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET)
	ctest --preset $(PRESET)

run: deps
	cmake --preset $(RUN_PRESET)
	cmake --build --preset $(RUN_PRESET)
	@if [ -x $(CROWD) ]; then $(CROWD) $(ARGS); \
	else echo "Built everything; the game executable does not exist yet."; fi

bench: deps
	cmake --preset release
	cmake --build --preset release
	@for b in build/release/bench/*/crowd_*_bench; do echo "== $$b"; $$b $(BENCH_ARGS) || exit 1; done

fuzz:
	@scripts/install-deps.sh fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz --target crowd_fuzzers
	fuzz/run $(FUZZ_SECONDS) $(FUZZ_TARGETS)

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i
