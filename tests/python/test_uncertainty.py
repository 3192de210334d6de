"""ex.uncertainty() against kvcalc --nejistota: the same band from the same seed,
the samples as arrays, the same refusals."""
import math

import pytest

import kv
from conftest import SOURCE, kvcalc_json

VODA = SOURCE / "data" / "priklady" / "voda-voda.dat"


def test_every_example_gives_kvcalc_band_and_its_samples(example):
    code, doc = kvcalc_json("--nejistota", "600", "--seed", "3", example)
    assert code in (0, 3)
    block = doc["uncertainty"]
    ex = kv.load(str(example))
    ex.solve()
    u = ex.uncertainty(600, seed=3, threads=2)
    for key in ("samples", "converged", "notConverged", "impossible", "failed", "mainFigure", "figures", "duty"):
        assert u[key] == block[key], key
    main = u["mainFigure"]
    values = list(u["values"][main])
    assert len(values) == 600 and len(u["state"]) == 600
    assert all(len(u["factors"][i["key"]]) == 600 for i in u["inputs"])
    fig = u["figures"][main]
    assert fig["p5"] < fig["median"] < fig["p95"]
    # The median of the samples is within 2 % of the deterministic rating.
    assert math.isclose(fig["median"], doc["KALVOST"][main], rel_tol=0.02)
    converged = [v for v, s in zip(values, u["state"]) if s == 0]
    assert len(converged) == u["converged"]
    assert all(math.isnan(v) for v, s in zip(values, u["state"]) if s != 0)


def test_threads_do_not_change_the_samples():
    ex = kv.load(str(VODA))
    ex.solve()
    a = ex.uncertainty(200, seed=11, threads=1)
    b = ex.uncertainty(200, seed=11, threads=6)
    assert list(a["values"]["Q"]) == list(b["values"]["Q"])
    assert list(a["factors"]["tube-heat"]) == list(b["factors"]["tube-heat"])


def test_bands_given_replace_the_defaults():
    ex = kv.load(str(VODA))
    ex.solve()
    u = ex.uncertainty(100, bands={"tube-heat": 0.0, "shell-heat": 0.0, "fouling": 0.0})
    inputs = {i["key"]: i for i in u["inputs"]}
    assert inputs["tube-heat"]["band"] == 0 and inputs["fouling-inside"]["band"] == 0
    q = u["figures"]["Q"]
    assert q["p5"] == q["p95"]  # nothing left that moves the duty
    assert set(u["figures"]["dPtr"]["share"]) >= {"tube-friction", "tube-local", "nozzle"}


@pytest.mark.parametrize(
    "call, fragment",
    [
        (lambda ex: ex.uncertainty(10), "Nejistotu lze určit jen po výpočtu"),
        (lambda ex: (ex.solve(), ex.uncertainty(10, bands={"kern": 0.2})), "Neznámá korelace kern"),
        (lambda ex: (ex.solve(), ex.uncertainty(0)), "Počet vzorků"),
    ],
)
def test_refusals_are_kv_errors_with_czech_text(call, fragment):
    ex = kv.load(str(VODA))
    with pytest.raises(kv.KVError) as e:
        call(ex)
    assert fragment in str(e.value)
