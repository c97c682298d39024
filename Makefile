# Set-up and everyday commands. Both targets install missing packages first.
#   make test              build and run every test (CI preset: warnings are errors)
#   make test PRESET=asan  the same under AddressSanitizer and UndefinedBehaviorSanitizer
#   make run [ARGS=...]    build and run the game executable
#   make bench             build the benchmarks in release mode and run them

PRESET ?= ci
RUN_PRESET ?= release
CROWD := build/$(RUN_PRESET)/app/crowd

.PHONY: test run bench deps format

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

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i
