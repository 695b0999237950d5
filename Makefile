# make run    installs what building and running need, builds the program
#             alone, opens the Control center
# make test   builds, runs the unit and widget tests alone (a minute or so)
# make check  installs what is missing, builds, runs every test, then again
#             built with the sanitizers, then each fuzz harness for 15 s
# make fuzz   runs each fuzz harness for FUZZ_SECONDS (default 60)
# make deb    builds the Debian source and binary packages into $(BUILD)/
#             and runs lintian on both
# make autopkgtest  runs debian/tests with autopkgtest's null runner, which
#             installs the built package and what the tests need into this
#             system (root only; make check runs the same tests on the
#             package unpacked into a temporary folder instead)
# make check-sanitize TESTS=REGEX  the sanitizer pass of the tests REGEX names

BUILD ?= build
JOBS  ?= $(shell nproc)
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
CHECK_FUZZ_SECONDS ?= 15

# The sanitizer pass: the tests and the program built with AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer; any report fails it.  A report
# ends its process.  AddressSanitizer's and LeakSanitizer's also go to a file,
# printed at the end, so that one from a process whose exit status no test
# looks at is not lost either; gcc's UndefinedBehaviorSanitizer writes to
# standard error only, so the tests' output is searched for its reports.  The
# tests of the Debian package (label "package") look at the package of the
# plain build and are not run again.
# The reports' folder and the suppressions lie in a folder of /var/tmp: the
# tests' throwaway users must reach them wherever the clone is (a home is
# 0700), and the robustness tests give themselves a /tmp of their own.
SANITIZER_ENV = \
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:log_path=$$shared/reports/asan \
	LSAN_OPTIONS=suppressions=$$shared/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:abort_on_error=1

.PHONY: all deps run-deps build program run test check clean screenshots deb \
        sanitize-build check-sanitize fuzz-build fuzz bench autopkgtest

all: build

deps:
	@scripts/install-deps

run-deps:
	@scripts/install-deps run

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) -- --no-print-directory

# The program and its translations, no tests: what make run and make
# screenshots need.  The compiler's output goes to a log, shown when the
# build fails.
PROGRAM_LOG = $(BUILD)/program-build.log
program: run-deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@echo "Building zempanel in $(BUILD)/ (the log: $(PROGRAM_LOG))"
	@cmake --build $(BUILD) -j $(JOBS) --target zempanel translations -- --no-print-directory \
	    >$(PROGRAM_LOG) 2>&1 || { tail -n 40 $(PROGRAM_LOG); echo "The build failed."; exit 1; }

run: program
	@scripts/run $(BUILD)/zempanel

# The tests of the program's code alone, which need no more than building
# does: no end-to-end, robustness or package tests.
test: run-deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) -- --no-print-directory
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE 'e2e|robust|package'

check: build deb
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory check-sanitize
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=$(CHECK_FUZZ_SECONDS)

sanitize-build: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEMPANEL_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS) -- --no-print-directory

check-sanitize: sanitize-build
	@echo "Tests built with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer:"
	@shared=$$(mktemp -d /var/tmp/zempanel-sanitizers.XXXXXX) && trap 'rm -rf "$$shared"' EXIT && \
	chmod 755 "$$shared" && install -m 644 tests/sanitizers/lsan.supp "$$shared/" && \
	mkdir -m 1777 "$$shared/reports" && cd $(ASAN_BUILD) && \
	{ $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) -LE package $(if $(TESTS),-R '$(TESTS)'); status=$$?; \
	rm -rf sanitizer-reports && mv "$$shared/reports" sanitizer-reports; \
	for report in sanitizer-reports/*; do \
	    [ -e "$$report" ] || continue; \
	    echo "sanitizer report $(ASAN_BUILD)/$$report:"; cat "$$report"; status=1; \
	done; \
	if grep -q 'runtime error:' Testing/Temporary/LastTest.log; then \
	    echo "UndefinedBehaviorSanitizer reports in the tests' output:"; \
	    grep -A8 'runtime error:' Testing/Temporary/LastTest.log; status=1; \
	fi; \
	exit $$status; }

fuzz-build: deps
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	       -DZEMPANEL_FUZZ=ON -DZEMPANEL_BUILD_TESTS=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers -- --no-print-directory

# First every committed input once (seeds and past findings), then the
# harnesses for FUZZ_SECONDS each, side by side.
fuzz: fuzz-build
	@echo "Fuzz harnesses on the committed inputs:"
	@cd $(FUZZ_BUILD) && ctest --output-on-failure -j $(JOBS)
	@echo "Fuzzing, $(FUZZ_SECONDS) s per harness:"
	@fuzz/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)

deb: deps
	@scripts/build-deb $(BUILD)
	@lintian --fail-on error,warning $(BUILD)/zempanel_*.deb $(BUILD)/zempanel_*.dsc

screenshots: deps program
	@scripts/screenshots $(BUILD)

# make bench  builds in Release, generates the two workloads once, runs the
#             benchmarks and the start-up comparison and prints the table
#             (bench/run-bench.py, docs/performance.md)
bench: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DZEMPANEL_BUILD_BENCH=ON >/dev/null
	@cmake --build build-bench -j $(JOBS) --target zempanel qtfloor bench_catalogue bench_ui -- --no-print-directory
	@bench/run-bench.py --build build-bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
