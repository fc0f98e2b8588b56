# The two commands: `make run` and `make test`. Both install what is
# missing (Debian packages), build into build/ and go.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps build run test test-cli-only bench sanitize fuzz install package web clean

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/run-gui.sh $(BUILD)

test: build web
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# griva-convert alone, as if Qt and GDAL were not installed: it must build,
# pass its tests and link neither.
test-cli-only: deps
	cmake -S . -B build-cli -G Ninja -DGRIVA_WEB_TESTS=OFF -DGRIVA_BUILD_GUI=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DCMAKE_DISABLE_FIND_PACKAGE_GDAL=ON $(CMAKE_FLAGS)
	cmake --build build-cli -j $(JOBS)
	ctest --test-dir build-cli --output-on-failure -j $(JOBS)
	@if ldd build-cli/griva-convert | grep -iE 'libQt|libgdal'; then echo "griva-convert links Qt or GDAL"; exit 1; fi

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRIVA_BUILD_BENCH=ON -DGRIVA_BUILD_GUI=ON -DGRIVA_BUILD_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	bash bench/run.sh build-bench

sanitize: deps
	cmake -S . -B build-sanitize -G Ninja -DGRIVA_WEB_TESTS=OFF -DCMAKE_BUILD_TYPE=Debug -DGRIVA_SANITIZE=ON -DGRIVA_BUILD_GUI=ON $(CMAKE_FLAGS)
	cmake --build build-sanitize -j $(JOBS)
	ctest --test-dir build-sanitize --output-on-failure -j $(JOBS)

FUZZ_SECONDS ?= 60
fuzz: deps
	CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRIVA_BUILD_FUZZ=ON -DGRIVA_BUILD_GUI=OFF -DGRIVA_BUILD_TESTS=OFF
	cmake --build build-fuzz -j $(JOBS)
	bash fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

# The web page, one file that works from file://: build-web/index.html.
web: deps
	JOBS=$(JOBS) bash web/build.sh

install: build
	cmake --install $(BUILD)

# The Debian packages griva-convert, griva-outputs and griva
# (NAME_<version>_<arch>.deb), from a Release build under /usr with
# Debian's hardening flags, in build-package/; each checked by lintian.
package: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
package: deps
	CXXFLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DGRIVA_BUILD_TESTS=OFF
	cmake --build build-package -j $(JOBS)
	cd build-package && cpack -G DEB
	lintian --fail-on error,warning build-package/*.deb
	@# The datum module and the grids it looks for travel together.
	dpkg -c build-package/griva-convert_*.deb | grep 'griva/proj-grids/uk_os_OSTN15_NTv2_OSGBtoETRS.tif$$' > /dev/null
	@ls -l build-package/*.deb

clean:
	rm -rf $(BUILD) build-cli build-bench build-sanitize build-fuzz build-package build-web
