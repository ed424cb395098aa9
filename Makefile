# The two commands of the README: `make run` and `make test`. Both install missing Debian
# packages first (tools/install-deps.sh).
BUILD_DIR ?= build
ASAN_DIR ?= build-asan
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps configure build run install package test test-fast test-asan bench fuzz clean

deps:
	@bash tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR)

run: build
	./$(BUILD_DIR)/bin/rimvale

# `make install PREFIX=/usr/local` (the default) or any other prefix; DESTDIR is honoured.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# A Debian package in $(BUILD_DIR)/package/, installed with `apt install ./rimvale_*.deb`.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

# Every test, then the same suite under ASan+UBSan (the window smoke test runs only in the
# plain build: Mesa's leaks under Xvfb are not ours).
test: test-fast test-asan

test-fast: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j4

test-asan: deps
	@cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRIMVALE_SANITIZE=ON -DRIMVALE_BENCH=OFF >/dev/null
	@cmake --build $(ASAN_DIR)
	cd $(ASAN_DIR) && RIMVALE_UNDER_ASAN=1 ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j4 -LE window

bench: build
	@set -e; for b in $(BUILD_DIR)/bin/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.05; done

# Builds the libFuzzer targets with clang and runs each on its seed corpus for FUZZ_SECONDS;
# the first crash stops it (the input is left in build-fuzz/).
FUZZ_SECONDS ?= 30
fuzz:
	@bash tools/install-deps.sh fuzz
	@cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRIMVALE_FUZZ=ON \
	  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
	@cmake --build build-fuzz
	@set -e; for f in build-fuzz/bin/fuzz_*; do n=$${f##*/fuzz_}; mkdir -p build-fuzz/corpus/$$n; \
	  echo "== fuzz_$$n ($(FUZZ_SECONDS) s)"; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -max_len=65536 -artifact_prefix=build-fuzz/ \
	    build-fuzz/corpus/$$n tools/fuzz/corpus/$$n; done

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) build-fuzz
