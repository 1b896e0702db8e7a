# Two entry points for a fresh Debian machine:
#   make run   installs what is missing, builds, starts the program
#   make test  installs what is missing, builds, runs every test (plain and sanitized)
# and two for handing it on:
#   make install PREFIX=/some/where   installs the program and its desktop files (DESTDIR honoured)
#   make package                      a Debian package from CPack, in the build folder
# Both build with KELPRA_WERROR=ON: warnings stop our own builds and CI, not a user's.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# Debian packages the build, the program and the tests need.
PACKAGES = build-essential cmake pkg-config libsdl2-dev libx11-dev zlib1g-dev libpng-dev \
           libgtest-dev googletest libbenchmark-dev \
           console-data console-setup-linux xvfb xdotool x11-utils libxtst-dev \
           dpkg-dev desktop-file-utils appstream librsvg2-bin groff-base

.PHONY: run test build deps bench soak install package clean

deps:
	@bash tools/install_deps.sh $(PACKAGES)

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELPRA_WERROR=ON
	cmake --build $(BUILD) -j$(JOBS)

run: build
	./$(BUILD)/app/kelpra

test: build
	cmake -S . -B $(BUILD)-san -DCMAKE_BUILD_TYPE=Debug -DKELPRA_SANITIZE=ON -DKELPRA_BENCH=OFF -DKELPRA_WERROR=ON
	cmake --build $(BUILD)-san -j$(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)
	cd $(BUILD)-san && ctest --output-on-failure -j$(JOBS) -LE real_window

# make install PREFIX=/opt/kelpra, or DESTDIR=/tmp/stage for a staged tree.
PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

package: build
	cd $(BUILD) && cpack -G DEB

bench: build
	@for b in $(BUILD)/bench/kelpra_bench_*; do echo "== $$b"; $$b; done

# A long random-input soak: make soak SEED=7 EVENTS=2000000
SEED ?= 7
EVENTS ?= 2000000
soak: build
	./$(BUILD)/app/kelpra-soak --seed $(SEED) --events $(EVENTS)

clean:
	rm -rf $(BUILD) $(BUILD)-san
