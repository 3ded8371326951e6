# The two commands a newcomer needs: `make run` and `make test`.
.PHONY: run build test bench clean

run: build
	./build/release/morvane

build:
	cmake --preset release >/dev/null
	cmake --build --preset release -j 2

test:
	cmake --preset test >/dev/null
	cmake --build --preset test -j 2
	ctest --preset test

bench:
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j 2
	./build/bench/bench/morvane_bench
	./bench/whole_program.sh build/bench/morvane

clean:
	rm -rf build
