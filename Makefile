# Velmora Timer: the two commands of the README, and a few for developers.
#   make run    install what is missing, build, start the program
#   make test   install what is missing, build with sanitizers, run every test
.PHONY: run test build deps deps-run install uninstall deb bench fuzz clean translations

JOBS ?= $(shell nproc)
# Tests run two to a core: most of the desktop tests wait for the clock (a chime
# within the minute), not for the processor. The desktop lanes still run one at
# a time (RUN_SERIAL).
TEST_JOBS ?= $(shell echo $$(( $(JOBS) * 2 )))
RUN_DIR ?= $(HOME)/.config/velmora-timer

# What building and running need; `deps` adds what the tests, benchmarks and package need.
deps-run:
	@bash scripts/install-deps.sh run

deps:
	@bash scripts/install-deps.sh

build: deps-run
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=OFF
	cmake --build build/release -j $(JOBS) --target velmora-timer

run: build
	@mkdir -p "$(RUN_DIR)"
	cd "$(RUN_DIR)" && "$(CURDIR)/build/release/app/velmora-timer" $(ARGS)

# Installs under PREFIX (default /usr/local): the program, its icons and a menu entry.
PREFIX ?= /usr/local
install: deps-run
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=OFF -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	cmake --build build/release -j $(JOBS)
	cmake --install build/release --strip

# Removes what `make install` installed (as listed in build/release/install_manifest.txt).
uninstall:
	cmake --build build/release --target uninstall

# The Debian package velmora-timer (and its -dbgsym) in build/deb/, checked with lintian.
deb: deps
	bash scripts/build-deb.sh build/deb
	lintian --fail-on error,warning build/deb/velmora-timer_*.deb build/deb/velmora-timer-dbgsym_*.deb

test: deps
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON -DVELMORA_WERROR=ON
	cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(TEST_JOBS) $(CTEST_ARGS)

# Brings every language's catalogs up to date with the sources (the program's
# in i18n/, the menu entry's and the metainfo's in po/). A new language: copy
# i18n/velmora-timer.ts to i18n/velmora-timer_<language>.ts, then run this; it
# starts po/<language>.po too.
translations: deps-run
	bash i18n/update-translations.sh
	bash po/update-po.sh

# The idle benchmark measures IDLE_SECONDS after IDLE_SETTLE, IDLE_RUNS times per
# scenario; e.g. `make bench IDLE_SETTLE=5 IDLE_SECONDS=30 IDLE_RUNS=1` for a quick look.
IDLE_SETTLE ?= 20
IDLE_SECONDS ?= 120
IDLE_RUNS ?= 2
bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BENCHMARKS=ON
	cmake --build build/bench -j $(JOBS) --target benchmarks
	bash scripts/run-benchmarks.sh build/bench
	python3 scripts/idle-bench.py --build build/bench --settle $(IDLE_SETTLE) --seconds $(IDLE_SECONDS) --runs $(IDLE_RUNS)

fuzz: deps
	bash scripts/fuzz.sh $(FUZZ_SECONDS)

clean:
	rm -rf build
