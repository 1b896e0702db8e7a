# Two entry points for a fresh Debian machine:
#   make run   installs what the program needs, builds it alone, starts it
#   make test  installs everything, builds everything, runs every test (plain and sanitized, and the browser build's)
#   make check the same build, its native tests alone: the quick round while working
# two for the browser (the web toolchain is installed only for these and for test):
#   make web       the page folder build-web/kelpra-web (index.html + kelpra.js, works from file://)
#                  and the same page in one file, build-web/kelpra.html, to hand out
#   make web-run   the same, served on 127.0.0.1 at a free port (its URL is printed)
# and two for handing it on:
#   make install PREFIX=/some/where   installs the program and its desktop files (DESTDIR honoured)
#   make package                      a Debian package from CPack, in the build folder
# Both build with KELPRA_WERROR=ON: warnings stop our own builds and CI, not a user's.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# Debian packages. The program alone (`make run`): compiler, CMake, SDL2, zlib,
# libpng, and the console fonts it reads at start-up.
PROGRAM_PACKAGES = build-essential cmake libsdl2-dev zlib1g-dev libpng-dev \
                   console-data console-setup-linux
# Everything else `make test` needs: GoogleTest and Google Benchmark, giflib
# (its reader checks the program's own GIFs), the X11 test tools (Xvfb, the
# probe's Xlib and XTEST), and the packaging checks.
TEST_PACKAGES = libgtest-dev googletest libbenchmark-dev libgif-dev \
                xvfb xdotool x11-utils libx11-dev libxtst-dev \
                dpkg-dev desktop-file-utils appstream librsvg2-bin groff-base clang-format gettext
PACKAGES = $(PROGRAM_PACKAGES) $(TEST_PACKAGES)

# Debian packages of the browser build and its tests; `make run` never installs them.
WEB_PACKAGES = cmake make emscripten nodejs chromium console-data console-setup-linux
WEB_BUILD ?= build-web
# Debian's emcc finds its JavaScript tools (acorn) only through this.
WEB_ENV = NODE_PATH=/usr/share/nodejs

CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELPRA_WERROR=ON

.PHONY: run test build program deps program-deps bench soak fuzz install package clean web web-run deps-web \
        web-test-deps format lint

deps:
	@bash tools/install_deps.sh $(PACKAGES)

program-deps:
	@bash tools/install_deps.sh $(PROGRAM_PACKAGES)

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DKELPRA_TESTS=ON -DKELPRA_BENCH=ON
	cmake --build $(BUILD) -j$(JOBS)

# The program alone, in the same folder as `make build`, so a later `make test`
# compiles only the tests and benchmarks. A fresh folder is configured without
# them; one that `make test` configured stays as it is (its packages are there).
# The folder is looked at when the rule runs, so `make clean run` works too.
program: program-deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) \
	    $$(test -f $(BUILD)/CMakeCache.txt || echo -DKELPRA_TESTS=OFF -DKELPRA_BENCH=OFF)
	cmake --build $(BUILD) -j$(JOBS) --target kelpra

# npm comes with some nodejs packages (NodeSource's) and conflicts with Debian's npm there.
deps-web:
	@bash tools/install_deps.sh $(WEB_PACKAGES)
	@command -v npm >/dev/null || bash tools/install_deps.sh npm

web: deps-web
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DKELPRA_WERROR=ON \
	    -DKELPRA_NATIVE_BUILD=$(CURDIR)/$(BUILD)
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j$(JOBS)
	@echo "The page folder: $(WEB_BUILD)/kelpra-web (open index.html, or make web-run)"
	@echo "The page in one file, to hand out: $(WEB_BUILD)/kelpra.html"

# puppeteer-core for the page's tests, as the committed lockfile pins it, into
# the build folder; PUPPETEER_SKIP_DOWNLOAD: the browser is Debian's chromium.
web-test-deps: deps-web
	mkdir -p $(WEB_BUILD)/npm
	cp web/tests/package.json web/tests/package-lock.json $(WEB_BUILD)/npm/
	cd $(WEB_BUILD)/npm && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts

web-run: web
	node web/serve.js $(WEB_BUILD)/kelpra-web

run: program
	./$(BUILD)/app/kelpra

# Formatting (.clang-format) and the layers' include order (cmake/layers.cmake, src/README.md).
format:
	@bash tools/install_deps.sh clang-format git
	@tools/lint.sh --fix

lint:
	@bash tools/install_deps.sh clang-format git gettext
	@tools/lint.sh
	@tools/catalogs.sh --check

test: lint build web web-test-deps
	cmake -S . -B $(BUILD)-san -DCMAKE_BUILD_TYPE=Debug -DKELPRA_SANITIZE=ON -DKELPRA_BENCH=OFF -DKELPRA_WERROR=ON
	cmake --build $(BUILD)-san -j$(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)
	cd $(BUILD)-san && ctest --output-on-failure -j$(JOBS) -LE real_window
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j$(JOBS) --target kelpra-web-tests
	cd $(WEB_BUILD) && $(WEB_ENV) ctest --output-on-failure -j$(JOBS)

# make install PREFIX=/opt/kelpra, or DESTDIR=/tmp/stage for a staged tree.
PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

package: build
	cd $(BUILD) && cpack -G DEB

# The native build's tests alone (no lint, no sanitized build, no browser): the
# quick round while working; make test before handing in.
.PHONY: check
check: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

bench: build
	@for b in $(BUILD)/bench/kelpra_bench_*; do echo "== $$b"; $$b; done

# A long random-input soak: make soak SEED=7 EVENTS=2000000
SEED ?= 7
EVENTS ?= 2000000
soak: build
	./$(BUILD)/app/kelpra-soak --seed $(SEED) --events $(EVENTS)

# libFuzzer runs of the script tool's language and the page's query, with the
# address and undefined-behaviour sanitizers (clang): make fuzz FUZZ_SECONDS=600
# The corpora grow in $(BUILD)-fuzz/corpus, seeded from fuzz/corpus.
FUZZ_SECONDS ?= 300
fuzz: deps
	@bash tools/install_deps.sh clang
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELPRA_FUZZ=ON \
	    -DKELPRA_TESTS=OFF -DKELPRA_BENCH=OFF
	cmake --build $(BUILD)-fuzz -j$(JOBS) --target script_fuzz page_query_fuzz
	mkdir -p $(BUILD)-fuzz/corpus/script $(BUILD)-fuzz/corpus/query
	cp -n fuzz/corpus/script/* $(BUILD)-fuzz/corpus/script/
	cp -n fuzz/corpus/query/* $(BUILD)-fuzz/corpus/query/
	$(BUILD)-fuzz/fuzz/page_query_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 $(BUILD)-fuzz/corpus/query
	$(BUILD)-fuzz/fuzz/script_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=30 -max_len=4096 \
	    -print_final_stats=1 $(BUILD)-fuzz/corpus/script

clean:
	rm -rf $(BUILD) $(BUILD)-san $(BUILD)-fuzz $(WEB_BUILD)
