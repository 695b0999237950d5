# make run    installs what is missing, builds, opens the Control center
# make check  installs what is missing, builds, runs every test
# make deb    builds the Debian package into $(BUILD)/

BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: all deps build run check clean screenshots deb

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) -- --no-print-directory

run: build
	@scripts/run $(BUILD)/zempanel

check: build deb
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

deb: deps
	@scripts/build-deb $(BUILD)
	@lintian --fail-on error,warning $(BUILD)/zempanel_*.deb

screenshots: build
	@scripts/screenshots $(BUILD)

clean:
	rm -rf $(BUILD)
