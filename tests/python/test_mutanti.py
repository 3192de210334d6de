"""The mutant tool: its classification of kvcalc's outcomes (canned outputs), the
same mutants for the same seed, and one short run against kvcalc of the build."""
import copy
import importlib.util
import json
import sys

import pytest

from conftest import BINARY, SOURCE

TOOL = SOURCE / "tools" / "mutanti.py"


@pytest.fixture(scope="module")
def mutanti():
    found = importlib.util.spec_from_file_location("mutanti", TOOL)
    module = importlib.util.module_from_spec(found)
    sys.modules["mutanti"] = module
    found.loader.exec_module(module)
    return module


@pytest.fixture(scope="module")
def components(mutanti):
    return mutanti.load_components(SOURCE / "data" / "components.txt")


WATER = {"CisloSlozky": 1, "Nazev": "voda", "Xh": 1, "Xm": 1}
GLYCOL_WATER = [{"CisloSlozky": 1, "Nazev": "voda", "Xh": 0.7, "Xm": 0.88},
                {"CisloSlozky": 21, "Nazev": "ethylenglykol", "Xh": 0.3, "Xm": 0.12}]


def stream(slozky, P=3e5, freezing=0.0, liquid=True):
    return {"P": P, "Nsloz": len(slozky), "slozky": slozky,
            "liquid": {"kind": "pureLiquid", "freezingPoint": freezing} if liquid else None}


# A converged water-water result (the members the classifier reads, values of
# data/priklady/voda-voda.dat).
BASE = {
    "status": {"exitCode": 0, "valid": True, "warnings": [], "impossible": []},
    "messages": [],
    "KALVOST": {"Tr": stream([WATER]), "Pl": stream([WATER], P=4e5), "TrubKap": True, "PlastKap": True,
                "Ttrubi": 20, "Ttrubo": 47.1, "Tplasti": 90, "Tplasto": 53.9, "Kprostup": 880.2,
                "Alfai": 2753.4, "Alfao": 4580.5, "Plocha": 30.79, "dPtr": 3155.6, "dPpl": 11190.0},
}


def doc_with(exit_code=0, messages=None, warnings=None, **members):
    d = copy.deepcopy(BASE)
    d["status"]["exitCode"] = exit_code
    d["messages"] = messages or []
    d["status"]["warnings"] = warnings or []
    d["KALVOST"].update(members)
    return json.dumps(d, ensure_ascii=False)


ERROR_BOX = [{"title": "KV", "icon": "chyba", "text": "Výpočet - Chyba č. 6\r\nPřetečení"}]
WARNING_BOX = [{"title": "KV", "icon": "varovani", "text": "Výsledek je spočten, ale je sporný"}]

CASES = [
    # name, returncode, stdout, stderr, timed out, exit class, flags
    ("clean", 0, doc_with(), "", False, "exit 0", []),
    ("warning box only", 3, doc_with(3, WARNING_BOX), "KV: Výsledek je spočten, ale je sporný\n", False,
     "exit 3", []),
    ("error box, negative coefficient", 0, doc_with(0, ERROR_BOX, Alfao=-9.8e44),
     "KV: Výpočet - Chyba č. 6\nKV: Přetečení\n", False, "exit 0", ["error-box", "bad-result"]),
    ("error box without JSON", 3, "", "KV: Výpočet - Chyba č. 6\n", False, "exit 3", ["error-box", "no-json"]),
    ("water at 1000 degC", 3, doc_with(3, Tplasti=1000.0), "", False, "exit 3", ["above-critical", "water-range"]),
    ("water at -60 degC", 3, doc_with(3, Ttrubi=-60.0), "", False, "exit 3", ["below-freezing", "water-range"]),
    ("water at -8 degC, within the margin", 3, doc_with(3, Ttrubi=-8.0), "", False, "exit 3", []),
    ("glycol-water above water's critical point is not pure", 3,
     doc_with(3, Tr=stream(GLYCOL_WATER, freezing=-14.6), Ttrubi=400.0), "", False, "exit 3", []),
    ("glycol-water 10 K below its freezing point", 3,
     doc_with(3, Tr=stream(GLYCOL_WATER, freezing=-14.6), Ttrubi=-30.0), "", False, "exit 3", ["below-freezing"]),
    ("air as a gas at -100 degC", 0,
     doc_with(Tr=stream([{"CisloSlozky": 2, "Nazev": "vzduch", "Xh": 1, "Xm": 1}], liquid=False), TrubKap=False,
              Ttrubi=-100.0), "", False, "exit 0", []),
    ("area missing", 0, doc_with(Plocha=None), "", False, "exit 0", ["null-result"]),
    ("shell drop of 24.6 GPa on 0.4 MPa", 3, doc_with(3, dPpl=2.46e10), "", False, "exit 3", ["dp-inlet"]),
    ("liquid warning", 3, doc_with(3, warnings=["Složka „voda“ v plášti … nemůže být kapalná."]), "", False,
     "exit 3", ["impossible-liquid-warning"]),
    ("exit code differs from the status", 1, doc_with(0), "KV: x\n", False, "exit 1", ["exit-mismatch"]),
    ("exit 2 with its message", 2, "", "KV: Načti - Chyba č. 53\n", False, "exit 2", []),
    ("exit 2 without a KV line", 2, "", "kvcalc: neočekávaná chyba: number overflow\n", False, "exit 2",
     ["exit2-silent"]),
    ("killed by SIGSEGV", -11, "", "", False, "signal SIGSEGV", []),
    ("timeout", 0, "", "", True, "timeout", []),
    ("another exit code", 5, "", "", False, "exit 5", []),
    ("sanitizer report", 1, "", "x.cpp:45:46: runtime error: 9.7e+15 is outside the range of representable "
     "values of type 'int'\n", False, "exit 1", ["sanitizer"]),
]


@pytest.mark.parametrize("name,rc,out,err,timed_out,cls,flags", CASES, ids=[c[0] for c in CASES])
def test_classification(mutanti, components, name, rc, out, err, timed_out, cls, flags):
    got_cls, got_flags, details = mutanti.classify(rc, out, err, timed_out, components)
    assert (got_cls, got_flags) == (cls, flags), details
    assert mutanti.is_offending(got_cls, got_flags) == (bool(flags) or cls not in mutanti.EXIT_CLASSES)


def test_same_seed_same_mutants(mutanti):
    dat = {ex.stem: ex.read_bytes().decode("utf-8") for ex in sorted((SOURCE / "data" / "priklady").glob("*.dat"))}
    js = {"voda-voda": json.dumps(BASE, ensure_ascii=False, indent=2)}
    a = mutanti.make_jobs(7, 60, 20, dat, js)
    assert a == mutanti.make_jobs(7, 60, 20, dat, js)
    # Mutant i does not depend on how many are drawn.
    assert mutanti.make_jobs(7, 10, 5, dat, js) == a[:10] + a[60:65]
    assert [j[2] for j in mutanti.make_jobs(8, 60, 20, dat, js)] != [j[2] for j in a]
    assert all(j[2] != dat[j[0][8:-4]].encode("utf-8") for j in a[:60])


def test_short_run_writes_summary_and_replayable_mutants(mutanti, tmp_path, capsys):
    out = tmp_path / "out"
    assert mutanti.main(["--kvcalc", str(BINARY / "kvcalc"), "--count-dat", "40", "--count-json", "10",
                         "--jobs", "2", "--out", str(out), "--seed", "3"]) == 0
    rows = (out / "results.tsv").read_text(encoding="utf-8").splitlines()[1:]
    assert len(rows) == 50
    assert "exit 2" in (out / "summary.txt").read_text(encoding="utf-8")
    replay = f"replay: {(BINARY / 'kvcalc').resolve()} --json"
    for report in out.glob("*/*.txt"):
        assert report.with_suffix("").is_file() and replay in report.read_text(encoding="utf-8")


def test_strict_fails_on_a_sanitizer_report_only(mutanti, tmp_path):
    # A stand-in for kvcalc that reports undefined behaviour; CI relies on --strict failing then.
    fake = tmp_path / "kvcalc"
    fake.write_text("#!/bin/sh\necho 'x.cpp:1:2: runtime error: 4e+30 is outside the range' >&2\nexit 86\n")
    fake.chmod(0o755)
    run = ["--kvcalc", str(fake), "--count-dat", "4", "--count-json", "0", "--jobs", "2"]
    assert mutanti.main(run + ["--out", str(tmp_path / "a")]) == 0
    assert mutanti.main(run + ["--out", str(tmp_path / "b"), "--strict"]) == 1
    assert len(list((tmp_path / "b" / "sanitizer").glob("*.dat"))) == 4
    assert mutanti.main(["--kvcalc", str(BINARY / "kvcalc"), "--count-dat", "20", "--count-json", "5", "--jobs", "2",
                         "--out", str(tmp_path / "c"), "--strict"]) == 0
