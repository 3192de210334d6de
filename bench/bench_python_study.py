"""A study rating as a script makes it: the exchanger from JSON, four field
texts typed, solved. Prints ratings per second on one thread.

    PYTHONPATH=build python3 bench/bench_python_study.py [--sekundy 3]
"""
import argparse
import pathlib
import sys
import time

import kv

SOURCE = pathlib.Path(__file__).resolve().parent.parent
VODA = SOURCE / "data" / "priklady" / "voda-voda.dat"


def cases(n):
    for i in range(n):
        f = i % 7
        yield (("txtPar(0)", repr(6.0 + 0.5 * f)), ("txtPar(1)", repr(5.0 + 0.25 * f)),
               ("txtPar(2)", repr(15.0 + f)), ("txtPark(18)", repr(0.0001 * f)))


def rate(base, case):
    ex = kv.Exchanger.from_json(base)
    for key, text in case:
        ex.set_field(key, text)
    o = ex.solve()
    if not o.converged:
        raise SystemExit(f"BENCH: case {case} did not converge: {o.status}")
    return o.Q


def main(argv):
    p = argparse.ArgumentParser()
    p.add_argument("--sekundy", type=float, default=3.0)
    a = p.parse_args(argv)
    base = kv.load(str(VODA)).to_json()
    for case in cases(50):  # warm-up
        rate(base, case)
    n = 0
    start = time.perf_counter()
    while time.perf_counter() - start < a.sekundy:
        for case in cases(100):
            rate(base, case)
        n += 100
    elapsed = time.perf_counter() - start
    print(f"python study rating (from JSON, 4 fields, solve): {n / elapsed:.0f}/s on one thread "
          f"({1e6 * elapsed / n:.1f} us each, {n} ratings)")


if __name__ == "__main__":
    main(sys.argv[1:])
