# Set-up and everyday commands. Each target installs missing packages first.
#   make test              build and run every test (CI preset: warnings are errors)
#   make test PRESET=asan  the same under AddressSanitizer and UndefinedBehaviorSanitizer
#   make run [ARGS=...]    build the game executable alone and run it
#   make golden            run the seeded playthrough and keep its transcript as the expected one
#   make bench             build the benchmarks alone in release mode and run them
#   make fuzz [FUZZ_SECONDS=60] [FUZZ_TARGETS="scene names"]
#                          build the fuzz targets (clang) and run each for FUZZ_SECONDS
# JOBS=n caps the compiler jobs (Ninja's default is one per core plus two); use it when memory
# is short.

PRESET ?= ci
RUN_PRESET ?= release
JOBS ?=
CROWD := build/$(RUN_PRESET)/app/crowd
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?=
BUILD_JOBS := $(if $(JOBS),-j $(JOBS))

.PHONY: test run golden bench fuzz deps format

deps:
	@scripts/install-deps.sh

test: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) $(BUILD_JOBS)
	ctest --preset $(PRESET)

run: deps
	cmake --preset $(RUN_PRESET)
	cmake --build --preset $(RUN_PRESET) --target crowd $(BUILD_JOBS)
	$(CROWD) $(ARGS)

# The transcript test runs the executable twice; with CROWD_UPDATE_GOLDEN=1 it keeps what they printed.
golden: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) --target crowd_app_test $(BUILD_JOBS)
	CROWD_UPDATE_GOLDEN=1 build/$(PRESET)/tests/app/crowd_app_test --gtest_filter='GoldenTranscriptTest.ASeededRun*'
	@git diff --stat -- tests/app/golden

bench: deps
	cmake --preset release
	cmake --build --preset release --target crowd_bench $(BUILD_JOBS)
	@for b in build/release/bench/*/crowd_*_bench; do echo "== $$b"; $$b $(BENCH_ARGS) || exit 1; done

fuzz:
	@scripts/install-deps.sh fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz --target crowd_fuzzers $(BUILD_JOBS)
	fuzz/run $(FUZZ_SECONDS) $(FUZZ_TARGETS)

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i
	git ls-files 'CMakeLists.txt' '*/CMakeLists.txt' '*.cmake' | xargs cmake-format -i
