# SPDX-License-Identifier: MIT
# The two commands a newcomer needs: `make run` and `make test`.
SHELL := /bin/bash
.PHONY: run build test bench fuzz install package format-check tidy clean web serve

run: build
	./build/release/morvane

# Each target first installs the Debian packages it needs (or says how).
build:
	@./scripts/dependencies.sh build
	cmake --preset release >/dev/null
	cmake --build --preset release -j 2

# The browser page: static files in build/web, served by any static file host.
web:
	@./scripts/dependencies.sh web
	cmake --preset web >/dev/null
	cmake --build --preset web -j 2

serve: web
	@echo "morvane in the browser: http://127.0.0.1:8080/ (Ctrl-C stops)"
	python3 -m http.server 8080 --bind 127.0.0.1 --directory build/web

# The fuzz targets are built too: the tests run each briefly.
test:
	@./scripts/dependencies.sh test
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j 2
	cmake --preset test >/dev/null
	cmake --build --preset test -j 2
	ctest --preset test

bench:
	@./scripts/dependencies.sh bench
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j 2
	./build/bench/bench/morvane_bench
	./bench/whole_program.sh build/bench/morvane
	./bench/plot_large_report.sh build/bench/morvane build/bench/morvane-plot
	./bench/report_command.sh build/bench/morvane build/bench/morvane-report
	./bench/library_reports.sh build/bench/morvane-report
	./bench/python_arrays.py build/bench build/bench/bench/morvane_bench
	./bench/pick_sizes.py build/bench build/bench/morvane-report
	cmake --preset web >/dev/null
	cmake --build --preset web -j 2
	node bench/web_page.mjs build/web
	@echo "million-row impedance sweep, native: $$(./build/bench/bench/sweep_timing)"
	@echo "million-row impedance sweep, WebAssembly: $$(node --no-experimental-fetch build/bench/bench/sweep_timing.js)"

# Each fuzz target runs FUZZ_SECONDS (60 by default): make fuzz FUZZ_SECONDS=600.
# New inputs gather in build/fuzz/corpus, findings in build/fuzz/findings.
FUZZ_SECONDS ?= 60
fuzz:
	@./scripts/dependencies.sh fuzz
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j 2
	@for program in $(CURDIR)/build/fuzz/tests/fuzz/fuzz_*; do t=$${program##*/fuzz_}; \
	  mkdir -p $(CURDIR)/build/fuzz/corpus/$$t $(CURDIR)/build/fuzz/findings; \
	  echo "== $$t: $(FUZZ_SECONDS) s"; \
	  limit=2048; test $$t = named_report && limit=512; \
	  $(CURDIR)/build/fuzz/tests/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=20 -rss_limit_mb=$$limit -handle_xfsz=0 \
	    -close_fd_mask=2 -print_final_stats=1 -artifact_prefix=$(CURDIR)/build/fuzz/findings/$$t- \
	    $(CURDIR)/build/fuzz/corpus/$$t $(CURDIR)/tests/fuzz/corpus/$$t 2>&1 \
	    | grep -E '^(stat::number_of_executed_units|stat::new_units_added|==|INFO: Seed|Done|.*ERROR|.*fuzz check)' ; \
	  test $${PIPESTATUS[0]} -eq 0 || exit 1; \
	done

# make install PREFIX=/opt/morvane (default /usr/local)
PREFIX ?= /usr/local
install: build
	cmake --install build/release --prefix $(PREFIX)

# The Debian packages, in build/package: morvane, libmorvane1, libmorvane-dev
# and python3-morvane, each checked by lintian.
package:
	@./scripts/dependencies.sh package
	cmake --preset package >/dev/null
	cmake --build --preset package -j 2
	cd build/package && cpack -G DEB
	lintian --fail-on error,warning build/package/*.deb

format-check:
	./tests/format_check.sh .

# Static checks for real faults (bugprone-*, performance-*), as .clang-tidy says.
tidy:
	@./scripts/dependencies.sh tidy
	cmake --preset release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
	git ls-files 'core/*.cpp' 'format/*.cpp' 'io/*.cpp' 'report/*.cpp' 'dialog/*.cpp' 'morvane-plot/*.cpp' \
	  'morvane-report/*.cpp' 'python/*.cpp' \
	  | xargs -P 2 -n 4 clang-tidy-16 -p build/release --quiet --warnings-as-errors='*' \
	    --extra-arg=-Wno-ignored-optimization-argument

clean:
	rm -rf build
