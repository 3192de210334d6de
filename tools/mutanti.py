#!/usr/bin/env python3
"""Mutants of the shipped examples run through kvcalc, each outcome classified.

The data files data/priklady/*.dat and their JSON (kvcalc --json of each example)
are mutated — byte flips, fields deleted and inserted, extreme and non-finite
numbers, truncation, duplicated lines, other encodings — and every mutant is run
through kvcalc --json with a time limit. Each run is classified by its exit code
(0, 1, 2, 3, another code, a signal, a timeout, a sanitizer report) and, when it
ends with 0 or 3, by what a converged result must not show: an error box, a pure
liquid above its critical temperature, a liquid more than 10 K below its freezing
point (liquid water outside -50 ... 374 degC), a negative or non-finite
coefficient, area or pressure drop, a pressure drop at or above the inlet pressure.

The same --seed gives the same mutants (mutant i does not depend on the counts or
on --jobs). Every offending mutant is written to --out DIR/<class>/ beside a .txt
with its exit code, stderr and the command that replays it; DIR/summary.txt holds
the table printed at the end and DIR/results.tsv one line per mutant.

  python3 tools/mutanti.py --count-dat 2000 --count-json 500 --seed 1 --jobs 8 --out mutanti-out
  python3 tools/mutanti.py --replay mutanti-out/error-box/d000123-voda-voda.dat

With --strict the exit code is 1 when a run was killed, timed out, ended with a
code other than 0 ... 3 or with a sanitizer report (CI, under UBSan).
"""
import argparse
import json
import math
import multiprocessing
import os
import random
import re
import resource
import shlex
import signal
import subprocess
import sys
import tempfile
import time
from collections import Counter
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# Values that probe the readers' and the numerics' limits: float's smallest
# subnormal and largest values, beyond double, signed zero, non-finite spellings,
# int16 and int32 edges, text where a number belongs.
EXTREME_NUMBERS = [
    "1e-45", "1.4e-45", "1e-30", "1e-10", "1e38", "3.4e38", "3.5e38", "1e39", "1e300", "1e400", "-1e400",
    "-0", "0", "-1", "-1e38", "nan", "NaN", "-nan", "inf", "-inf", "Infinity", "65538", "65536", "32768",
    "32767", "-32768", "-32769", "2147483648", "99999999999999999999", "1e5", "-273.15", "-300", "5000",
    "1,5", "0x10", "1e", "--1", "",
    "-60", "-268", "374", "1000",
]
# Temperatures (degC) around and beyond where the examples' liquids can exist.
TEMPERATURES = ["-273.15", "-268", "-100", "-60", "-50", "-40", "-20", "-5", "0", "99", "101", "150", "250",
                "300", "370", "380", "400", "700", "1000", "4000"]
EXTREME_TEXTS = ['"x"', "#TRUE#", "#FALSE#", "abc", '""', '"', '"\x00"']
# JSON literals written in place of a value (raw text, not all of them valid JSON).
JSON_RAW_VALUES = [
    "1e-45", "1e-30", "1e38", "3.5e38", "1e39", "1e300", "1e400", "-1e400", "-0", "-0.0", "NaN", "Infinity",
    "-Infinity", "65538", "32768", "-32769", "2147483648", "9223372036854775808", "1e5", "-1", "0",
    "-273.15", "5000", "null", "true", "false", '""', '"1e5"', '"abc\\u0000def"', "[]", "{}", "[1e400]",
    '"' + "x" * 300 + '"',
]

# The members of a converged result that must be positive and finite.
POSITIVE_RESULTS = ["Kprostup", "Alfai", "Alfao", "Plocha", "dPtr", "dPpl"]
# The stream temperatures of the record (degC): side, inlet, outlet.
STREAM_TEMPERATURES = {"Tr": ("Ttrubi", "Ttrubo"), "Pl": ("Tplasti", "Tplasto")}
STREAM_LIQUID_FLAG = {"Tr": "TrubKap", "Pl": "PlastKap"}
STREAM_PRESSURE_DROP = {"Tr": "dPtr", "Pl": "dPpl"}
STREAM_NAMES = {"Tr": "tube side", "Pl": "shell side"}
FREEZING_MARGIN_K = 10.0
WATER_RANGE_C = (-50.0, 374.0)

# Classes of a run, in the order the summary lists them; the first flag of an
# offending run names its folder.
EXIT_CLASSES = ["exit 0", "exit 3", "exit 1", "exit 2"]
FLAGS = [
    ("sanitizer", "sanitizer report"),
    ("error-box", "exit 0/3 with an error box"),
    ("above-critical", "exit 0/3, pure liquid above its critical temperature"),
    ("below-freezing", "exit 0/3, liquid > 10 K below its freezing point"),
    ("water-range", "exit 0/3, liquid water outside -50 ... 374 degC"),
    ("bad-result", "exit 0/3, negative or non-finite coefficient/area/pressure drop"),
    ("null-result", "exit 0/3, coefficient/area/pressure drop missing (null)"),
    ("dp-inlet", "exit 0/3, pressure drop at or above the inlet pressure"),
    ("no-json", "exit 0/3 without a readable JSON document"),
    ("exit-mismatch", "exit code differs from status.exitCode"),
    ("exit2-silent", "exit 2 without a 'KV:' line"),
    ("impossible-liquid-warning", "exit 3, a warning says the liquid cannot be liquid"),
]
FLAG_LABELS = dict(FLAGS)
# Flags that make a mutant worth keeping (every abnormal exit is kept as well).
OFFENDING = {"sanitizer", "error-box", "above-critical", "below-freezing", "water-range", "bad-result",
             "null-result", "dp-inlet", "no-json", "exit-mismatch", "exit2-silent", "impossible-liquid-warning"}

ERROR_NUMBER = re.compile(r"Chyba č\. \d+")


# --- components -----------------------------------------------------------------

def load_components(path):
    """id -> (Czech name, critical temperature K or None, melting point K or None)."""
    comps = {}
    columns = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            parts = line.split("\t")
            if parts[0] == "columns":
                columns = {name: i - 1 for i, name in enumerate(parts) if i}
                continue
            if columns is None or not parts[0].isdigit():
                continue

            def num(name):
                i = columns.get(name)
                try:
                    return float(parts[i]) if i is not None and parts[i] else None
                except ValueError:
                    return None
            comps[int(parts[0])] = (parts[columns["name_cs"]], num("tc"), num("tm"))
    return comps


# --- classification -------------------------------------------------------------

def _finite_number(v):
    return isinstance(v, (int, float)) and not isinstance(v, bool) and math.isfinite(v)


def _pure_component(stream):
    """The component id of a stream with one component, else None."""
    comps = stream.get("slozky") or []
    present = [c for c in comps if not (_finite_number(c.get("Xm")) and c.get("Xm") == 0)]
    if len(present) == 1 and isinstance(present[0].get("CisloSlozky"), int):
        return present[0]["CisloSlozky"]
    return None


def physical_flags(doc, components):
    """Flags and their details for a converged result's record (kvcalc --json)."""
    flags = []
    details = []
    k = doc.get("KALVOST") if isinstance(doc, dict) else None
    if not isinstance(k, dict):
        return ["no-json"], ["no KALVOST object"]
    for name in POSITIVE_RESULTS:
        v = k.get(name)
        if v is None:
            flags.append("null-result")
            details.append(f"{name} = null")
        elif not _finite_number(v) or v < 0 or (v == 0 and name != "dPtr" and name != "dPpl"):
            flags.append("bad-result")
            details.append(f"{name} = {v!r}")
    for side, (tin, tout) in STREAM_TEMPERATURES.items():
        stream = k.get(side)
        if not isinstance(stream, dict):
            continue
        temps = [k.get(tin), k.get(tout)]
        temps = [t for t in temps if _finite_number(t)]
        dp = k.get(STREAM_PRESSURE_DROP[side])
        p = stream.get("P")
        if _finite_number(dp) and _finite_number(p) and p > 0 and dp >= p:
            flags.append("dp-inlet")
            details.append(f"{STREAM_NAMES[side]}: pressure drop {dp:g} Pa, inlet {p:g} Pa")
        liquid = stream.get("liquid")
        if not k.get(STREAM_LIQUID_FLAG[side]) or not isinstance(liquid, dict) or not temps:
            continue
        fp = liquid.get("freezingPoint")
        if _finite_number(fp) and min(temps) < fp - FREEZING_MARGIN_K:
            flags.append("below-freezing")
            details.append(f"{STREAM_NAMES[side]}: liquid at {min(temps):g} degC, freezing point {fp:g} degC")
        cid = _pure_component(stream)
        if cid is None:
            continue
        name, tc, _ = components.get(cid, (None, None, None))
        if tc is not None and max(temps) > tc - 273.15:
            flags.append("above-critical")
            details.append(f"{STREAM_NAMES[side]}: pure liquid {name} at {max(temps):g} degC, "
                           f"critical {tc - 273.15:g} degC")
        if name == "voda" and (min(temps) < WATER_RANGE_C[0] or max(temps) > WATER_RANGE_C[1]):
            flags.append("water-range")
            details.append(f"{STREAM_NAMES[side]}: liquid water at {min(temps):g} ... {max(temps):g} degC")
    return flags, details


def classify(returncode, stdout, stderr, timed_out, components):
    """(exit class, flags, details) of one kvcalc --json run.

    returncode is the process's (negative: killed by that signal); stdout and
    stderr are text."""
    flags = []
    details = []
    if "runtime error:" in stderr or "==ERROR: " in stderr or "SUMMARY: " in stderr:
        flags.append("sanitizer")
        line = next((ln for ln in stderr.splitlines() if "runtime error:" in ln or "ERROR:" in ln), "")
        details.append(line.strip())
    if timed_out:
        return "timeout", flags, details
    if returncode < 0:
        try:
            sig = signal.Signals(-returncode).name
        except ValueError:
            sig = str(-returncode)
        return f"signal {sig}", flags, details
    if returncode not in (0, 1, 2, 3):
        return f"exit {returncode}", flags, details
    cls = f"exit {returncode}"
    kv_lines = [ln for ln in stderr.splitlines() if ln.startswith("KV: ")]
    if returncode == 2 and not kv_lines:
        flags.append("exit2-silent")
        details.append("stderr: " + (stderr.strip().splitlines() or [""])[-1][:200])
    doc = None
    try:
        doc = json.loads(stdout) if stdout.strip() else None
    except ValueError:
        doc = None
    status = doc.get("status") if isinstance(doc, dict) else None
    if isinstance(status, dict) and status.get("exitCode") != returncode:
        flags.append("exit-mismatch")
        details.append(f"status.exitCode {status.get('exitCode')!r}, process {returncode}")
    if returncode not in (0, 3):
        return cls, flags, details
    # An error box: in the JSON a message with the error icon; the same box on
    # stderr is a "KV:" line with an error number ("Výpočet - Chyba č. 6").
    boxes = doc.get("messages") if isinstance(doc, dict) else None
    error_boxes = [b for b in boxes if isinstance(b, dict) and b.get("icon") == "chyba"] if isinstance(boxes, list) \
        else []
    numbered = [ln for ln in kv_lines if ERROR_NUMBER.search(ln)]
    if error_boxes or (doc is None and numbered):
        flags.append("error-box")
        first = error_boxes[0].get("text", "") if error_boxes else numbered[0]
        details.append("error box: " + str(first).replace("\r", "").replace("\n", " / ")[:200])
    if doc is None:
        flags.append("no-json")
        details.append("stdout is not a JSON document")
        return cls, flags, details
    more, why = physical_flags(doc, components)
    flags += more
    details += why
    if returncode == 3 and isinstance(status, dict):
        warn = [w for w in status.get("warnings") or [] if isinstance(w, str) and "nemůže být kapaln" in w]
        if warn:
            flags.append("impossible-liquid-warning")
            details.append("warning: " + warn[0][:200])
    seen = set()
    flags = [f for f in flags if not (f in seen or seen.add(f))]
    return cls, flags, details


def is_offending(cls, flags):
    return cls not in EXIT_CLASSES or any(f in OFFENDING for f in flags)


def folder_of(cls, flags):
    for f, _ in FLAGS:
        if f in flags:
            return f
    return cls.replace(" ", "-")


# --- mutations ------------------------------------------------------------------

def split_fields(line):
    """A data-file line's fields, quoted texts kept whole."""
    fields, cur, quoted = [], "", False
    for ch in line:
        if ch == '"':
            quoted = not quoted
        if ch == "," and not quoted:
            fields.append(cur)
            cur = ""
        else:
            cur += ch
    fields.append(cur)
    return fields


def _number_like(field):
    try:
        float(field)
        return True
    except ValueError:
        return False


def _scaled(rng, field):
    v = float(field)
    return repr(v * 10.0 ** rng.choice([-40, -20, -6, -3, 3, 6, 20, 40]) * rng.choice([1, -1]))


def _perturbed(rng, field):
    """A user-like change: the number times 0.01 ... 100, or plus a few tens."""
    v = float(field)
    if v == 0 or rng.random() < 0.3:
        return f"{v + rng.uniform(-80, 80):.6g}"
    return f"{v * 10.0 ** rng.uniform(-2, 2):.6g}"


def _encode(rng, text):
    """The text in another encoding or line ending (name, bytes)."""
    kind = rng.choice(["cp1250", "utf-16", "utf-16-be", "latin-1", "lf", "bom", "cr"])
    if kind == "cp1250":
        return kind, text.encode("cp1250", errors="replace")
    if kind == "latin-1":
        return kind, text.encode("latin-1", errors="replace")
    if kind == "utf-16":
        return kind, text.encode("utf-16")
    if kind == "utf-16-be":
        return kind, text.encode("utf-16-be")
    if kind == "lf":
        return kind, text.replace("\r\n", "\n").encode("utf-8")
    if kind == "cr":
        return kind, text.replace("\r\n", "\r").encode("utf-8")
    return kind, b"\xef\xbb\xbf" + text.encode("utf-8")


def _byte_ops(rng, data):
    """One byte-level mutation of data (bytes): (description, bytes)."""
    data = bytearray(data)
    op = rng.choice(["flip", "set", "truncate", "delete-bytes", "insert-bytes"])
    if not data:
        return "empty", bytes(data)
    if op == "flip":
        n = rng.randint(1, 8)
        for _ in range(n):
            i = rng.randrange(len(data))
            data[i] ^= 1 << rng.randrange(8)
        return f"flip {n} bit(s)", bytes(data)
    if op == "set":
        i = rng.randrange(len(data))
        data[i] = rng.choice([0, 0xFF, 0x80, ord('"'), ord(","), ord("\n"), ord("\r"), ord("-"), ord("9"),
                              rng.randrange(256)])
        return f"set byte {i}", bytes(data)
    if op == "truncate":
        i = rng.randrange(len(data))
        return f"truncate at {i}", bytes(data[:i])
    if op == "delete-bytes":
        i = rng.randrange(len(data))
        n = rng.randint(1, 16)
        del data[i:i + n]
        return f"delete {n} byte(s) at {i}", bytes(data)
    i = rng.randrange(len(data) + 1)
    ins = bytes(rng.randrange(256) for _ in range(rng.randint(1, 8)))
    data[i:i] = ins
    return f"insert {len(ins)} byte(s) at {i}", bytes(data)


def mutate_dat(rng, text):
    """A mutant of a data file's text: (description, bytes)."""
    lines = text.split("\r\n")
    trailing = lines and lines[-1] == ""
    if trailing:
        lines.pop()
    ops = []
    wanted, attempts = rng.choice([1, 1, 1, 2, 2, 3]), 0
    while len(ops) < wanted and attempts < 50:
        attempts += 1
        # Mostly one number changed, so that much of the file still loads and is solved.
        op = rng.choices(["value", "scale", "perturb", "temperature", "field-delete", "field-insert",
                          "line-duplicate", "line-delete", "line-swap", "long-text", "bytes"],
                         weights=[6, 2, 6, 2, 1, 1, 1, 1, 1, 1, 3])[0]
        if op == "bytes":
            ops.append("bytes")
            continue
        if not lines:
            break
        li = rng.randrange(len(lines))
        if op == "temperature":
            li = 0
        fields = split_fields(lines[li])
        fi = rng.randrange(len(fields))
        if op == "temperature" and len(fields) >= 11:
            # The first line ends with the inlet and outlet temperatures of both sides.
            fi = rng.randrange(len(fields) - 4, len(fields))
            op = "value"
        if op == "value":
            new = rng.choice(TEMPERATURES if li == 0 and fi >= len(fields) - 4 and rng.random() < 0.7
                             else EXTREME_NUMBERS + EXTREME_TEXTS)
            ops.append(f"line {li + 1} field {fi + 1}: {fields[fi]!r} -> {new!r}")
            fields[fi] = new
        elif op == "scale" and _number_like(fields[fi]):
            new = _scaled(rng, fields[fi])
            ops.append(f"line {li + 1} field {fi + 1}: {fields[fi]!r} -> {new}")
            fields[fi] = new
        elif op == "perturb" and _number_like(fields[fi]):
            new = _perturbed(rng, fields[fi])
            ops.append(f"line {li + 1} field {fi + 1}: {fields[fi]!r} -> {new}")
            fields[fi] = new
        elif op == "field-delete" and len(fields) > 1:
            ops.append(f"line {li + 1} field {fi + 1} deleted")
            del fields[fi]
        elif op == "field-insert":
            new = rng.choice(EXTREME_NUMBERS + ["1", "0"])
            ops.append(f"line {li + 1} field {new!r} inserted before {fi + 1}")
            fields.insert(fi, new)
        elif op == "line-duplicate":
            ops.append(f"line {li + 1} duplicated")
            lines.insert(li, lines[li])
            continue
        elif op == "line-delete":
            ops.append(f"line {li + 1} deleted")
            del lines[li]
            continue
        elif op == "line-swap":
            lj = rng.randrange(len(lines))
            ops.append(f"lines {li + 1} and {lj + 1} swapped")
            lines[li], lines[lj] = lines[lj], lines[li]
            continue
        elif op == "long-text":
            n = rng.choice([256, 4096, 70000])
            ops.append(f"line {li + 1} field {fi + 1}: text of {n} characters")
            fields[fi] = '"' + "Ř" * n + '"'
        else:
            continue
        lines[li] = ",".join(fields)
    text = "\r\n".join(lines) + ("\r\n" if trailing else "")
    data = text.encode("utf-8")
    if rng.random() < 0.08:
        kind, data = _encode(rng, text)
        ops.append(f"encoding {kind}")
    for i, op in enumerate(ops):
        if op == "bytes":
            ops[i], data = _byte_ops(rng, data)
    return "; ".join(ops) or "unchanged", data


def _json_paths(node, path=()):
    """Every value's path in a parsed JSON document (objects and arrays included)."""
    yield path, node
    if isinstance(node, dict):
        for key, v in node.items():
            yield from _json_paths(v, path + (key,))
    elif isinstance(node, list):
        for i, v in enumerate(node):
            yield from _json_paths(v, path + (i,))


def _get(node, path):
    for p in path:
        node = node[p]
    return node


def _path_text(path):
    return ".".join(str(p) for p in path) or "(document)"


def inputs_of(record):
    """The record's members that --json-vstup reads: those before the first result
    (Ttrubstr) and the unknowns, estimates and settings after the results."""
    keys = list(record) if isinstance(record, dict) else []
    if "Ttrubstr" not in keys:
        return set(keys)
    first = keys.index("Ttrubstr")
    return set(keys[:first]) | {k for k in keys if k in ("IPOM", "xx", "z", "Vule", "BdBilance")}


def mutate_json(rng, text):
    """A mutant of a kvcalc --json document's text: (description, bytes)."""
    doc = json.loads(text)

    def candidates():
        # Most mutations go to the record's inputs (its results are not read back),
        # the rest anywhere in the document.
        every = [p for p, _ in _json_paths(doc) if p]
        inputs = [p for p in every if len(p) > 1 and p[0] == "KALVOST" and p[1] in inputs_of(doc["KALVOST"])]
        return every, inputs
    raws = {}
    ops = []
    wanted, attempts = rng.choice([1, 1, 1, 2, 2, 3]), 0
    while len(ops) < wanted and attempts < 50:
        attempts += 1
        op = rng.choices(["value", "scale", "perturb", "temperature", "delete", "insert", "duplicate-key",
                          "array", "type", "bytes"], weights=[5, 2, 5, 2, 1, 1, 1, 1, 1, 2])[0]
        if op == "bytes":
            ops.append("bytes")
            continue
        if op == "temperature":
            name = rng.choice([t for pair in STREAM_TEMPERATURES.values() for t in pair])
            if not isinstance(doc.get("KALVOST"), dict) or name not in doc["KALVOST"]:
                continue
            new = float(rng.choice(TEMPERATURES))
            ops.append(f"KALVOST.{name}: {doc['KALVOST'][name]!r} -> {new!r}")
            doc["KALVOST"][name] = new
            continue
        # The paths of the document as the mutations so far left it.
        every, inputs = candidates()
        path = rng.choice(inputs if inputs and rng.random() < 0.8 else every)
        parent = _get(doc, path[:-1])
        old = parent[path[-1]]
        key = path[-1]
        if op == "value":
            raw = rng.choice(JSON_RAW_VALUES)
            token = f"@@RAW{len(raws)}@@"
            raws[token] = raw
            parent[key] = token
            ops.append(f"{_path_text(path)} -> {raw[:40]}")
        elif op == "scale" and _finite_number(old):
            new = old * 10.0 ** rng.choice([-40, -20, -6, 6, 20, 40, 300]) * rng.choice([1, -1])
            parent[key] = new
            ops.append(f"{_path_text(path)}: {old!r} -> {new!r}")
        elif op == "perturb" and _finite_number(old):
            new = float(_perturbed(rng, repr(old)))
            parent[key] = new
            ops.append(f"{_path_text(path)}: {old!r} -> {new!r}")
        elif op == "delete":
            del parent[key]
            ops.append(f"{_path_text(path)} deleted")
        elif op == "insert":
            target = parent if isinstance(parent, dict) else old if isinstance(old, dict) else None
            if target is None:
                continue
            name = rng.choice(["Neznamy", "X", "", "Ntrub ", "ntrub", "KALVOST"])
            target[name] = rng.choice([1, 1e38, "text", None, [], {}])
            ops.append(f"member {name!r} inserted beside {_path_text(path)}")
        elif op == "duplicate-key" and isinstance(parent, dict):
            raw = rng.choice(["0", "-1", "1e38", json.dumps(old)])
            token = f"@@RAW{len(raws)}@@"
            parent[key] = token
            raws[token] = f"{json.dumps(old)}, {json.dumps(key)}: {raw}"
            ops.append(f"{_path_text(path)} given twice (second {raw[:40]})")
        elif op == "array" and isinstance(old, list):
            if old and rng.random() < 0.5:
                old.pop(rng.randrange(len(old)))
                ops.append(f"{_path_text(path)}: element removed")
            else:
                old.append(old[-1] if old and rng.random() < 0.7 else 1e38)
                ops.append(f"{_path_text(path)}: element appended")
        elif op == "type":
            new = rng.choice([str(old), None, True, [old], {"v": old}, 1])
            parent[key] = new
            ops.append(f"{_path_text(path)}: {type(old).__name__} -> {type(new).__name__}")
    out = json.dumps(doc, ensure_ascii=False, indent=2)
    for token, raw in raws.items():
        out = out.replace(json.dumps(token), raw)
    data = out.encode("utf-8")
    if rng.random() < 0.1:
        lines = out.split("\n")
        i = rng.randrange(len(lines))
        lines.insert(i, lines[i])
        out = "\n".join(lines)
        data = out.encode("utf-8")
        ops.append(f"line {i + 1} duplicated")
    if rng.random() < 0.06:
        kind, data = _encode(rng, out)
        ops.append(f"encoding {kind}")
    for i, op in enumerate(ops):
        if op == "bytes":
            ops[i], data = _byte_ops(rng, data)
    return "; ".join(ops) or "unchanged", data


# --- running --------------------------------------------------------------------

def _limit_memory(mb):
    def apply():
        resource.setrlimit(resource.RLIMIT_AS, (mb << 20, mb << 20))
    return apply


def command_for(kvcalc, path):
    if str(path).endswith(".json"):
        return [str(kvcalc), "--json", "--json-vstup", str(path)]
    return [str(kvcalc), "--json", str(path)]


def run_one(kvcalc, path, timeout, mem_mb, cwd):
    """(returncode, stdout, stderr, timed_out, seconds) of one kvcalc run."""
    start = time.monotonic()
    try:
        p = subprocess.run(command_for(kvcalc, path), cwd=cwd, stdin=subprocess.DEVNULL, capture_output=True,
                           timeout=timeout, preexec_fn=_limit_memory(mem_mb) if mem_mb else None)
        rc, out, err, timed_out = p.returncode, p.stdout, p.stderr, False
    except subprocess.TimeoutExpired as e:
        rc, out, err, timed_out = None, e.stdout or b"", e.stderr or b"", True
    return (rc, out.decode("utf-8", errors="replace"), err.decode("utf-8", errors="replace"), timed_out,
            time.monotonic() - start)


_WORKER = {}


def _init_worker(kvcalc, timeout, mem_mb, components, tmp):
    _WORKER.update(kvcalc=kvcalc, timeout=timeout, mem_mb=mem_mb, components=components,
                   tmp=tempfile.mkdtemp(dir=tmp))


def _work(job):
    name, data = job[0], job[2]
    path = Path(_WORKER["tmp"]) / name
    path.write_bytes(data)
    rc, out, err, timed_out, secs = run_one(_WORKER["kvcalc"], path, _WORKER["timeout"], _WORKER["mem_mb"],
                                            _WORKER["tmp"])
    path.unlink()
    cls, flags, details = classify(rc if rc is not None else 0, out, err, timed_out, _WORKER["components"])
    keep = is_offending(cls, flags)
    return {"name": name, "desc": job[1], "cls": cls, "flags": flags, "details": details, "secs": secs,
            "stderr": err if keep else "", "data": data if keep else None, "rc": rc}


def make_jobs(seed, count_dat, count_json, dat_bases, json_bases):
    """(name, description, bytes) of every mutant; mutant i depends only on seed and i."""
    jobs = []
    for i in range(count_dat):
        rng = random.Random(f"{seed}/dat/{i}")
        base = rng.choice(sorted(dat_bases))
        desc, data = mutate_dat(rng, dat_bases[base])
        jobs.append((f"d{i:06d}-{base}.dat", f"{base}.dat: {desc}", data))
    for i in range(count_json):
        rng = random.Random(f"{seed}/json/{i}")
        base = rng.choice(sorted(json_bases))
        desc, data = mutate_json(rng, json_bases[base])
        jobs.append((f"j{i:06d}-{base}.json", f"{base}.json: {desc}", data))
    return jobs


def json_bases_of(kvcalc, examples, tmp):
    """kvcalc --json of each example that converges, by the example's name."""
    bases = {}
    for ex in examples:
        rc, out, _, timed_out, _ = run_one(kvcalc, ex, 60, 0, tmp)
        if not timed_out and rc in (0, 3):
            try:
                json.loads(out)
            except ValueError:
                continue
            bases[ex.stem] = out
    return bases


def summary_text(results, seconds, args):
    total = len(results)
    by_cls = Counter(r["cls"] for r in results)
    lines = [f"seed {args.seed}: {sum(r['name'].startswith('d') for r in results)} data-file and "
             f"{sum(r['name'].startswith('j') for r in results)} JSON mutant(s) in {seconds:.1f} s "
             f"({args.jobs} job(s), timeout {args.timeout:g} s)", ""]
    kinds = [("all", lambda r: True), ("data", lambda r: r["name"].startswith("d")),
             ("json", lambda r: r["name"].startswith("j"))]
    lines.append(f"{'outcome':<66}" + "".join(f"{k:>8}" for k, _ in kinds))
    order = EXIT_CLASSES + sorted(c for c in by_cls if c not in EXIT_CLASSES)
    for c in order:
        lines.append(f"{c:<66}" + "".join(f"{sum(1 for r in results if r['cls'] == c and f(r)):>8}"
                                          for _, f in kinds))
    lines.append("")
    for flag, label in FLAGS:
        lines.append(f"{label:<66}" + "".join(f"{sum(1 for r in results if flag in r['flags'] and f(r)):>8}"
                                              for _, f in kinds))
    kept = sum(1 for r in results if is_offending(r["cls"], r["flags"]))
    lines += ["", f"{kept} of {total} mutant(s) kept in {args.out}/<class>/"]
    return "\n".join(lines) + "\n"


def write_offender(out_dir, r, kvcalc):
    folder = out_dir / folder_of(r["cls"], r["flags"])
    folder.mkdir(parents=True, exist_ok=True)
    path = folder / r["name"]
    path.write_bytes(r["data"])
    replay = " ".join(shlex.quote(a) for a in command_for(kvcalc, path))
    report = [f"mutant: {r['desc']}", f"outcome: {r['cls']}", f"flags: {', '.join(r['flags']) or '-'}"]
    report += [f"  {d}" for d in r["details"]]
    report += [f"replay: {replay}", "stderr:", r["stderr"]]
    (folder / (r["name"] + ".txt")).write_text("\n".join(report), encoding="utf-8")


def replay(args, components):
    status = 0
    with tempfile.TemporaryDirectory(prefix="mutanti-") as tmp:
        for f in args.replay:
            rc, out, err, timed_out, secs = run_one(args.kvcalc, Path(f).resolve(), args.timeout, args.mem_mb, tmp)
            cls, flags, details = classify(rc if rc is not None else 0, out, err, timed_out, components)
            print(f"{f}: {cls}, {secs:.2f} s; flags: {', '.join(flags) or '-'}")
            for d in details:
                print(f"  {d}")
            status |= is_offending(cls, flags)
    return 1 if status else 0


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--kvcalc", type=Path, default=ROOT / "build" / "kvcalc")
    ap.add_argument("--data", type=Path, default=ROOT / "data", help="data folder (priklady/, components.txt)")
    ap.add_argument("--count-dat", type=int, default=200)
    ap.add_argument("--count-json", type=int, default=50)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    ap.add_argument("--timeout", type=float, default=30.0, help="seconds per run")
    ap.add_argument("--mem-mb", type=int, default=4096, help="address-space limit per run (0: none)")
    ap.add_argument("--out", type=Path, default=Path("mutanti-out"))
    ap.add_argument("--replay", nargs="+", metavar="FILE", help="run and classify these files only")
    ap.add_argument("--strict", action="store_true",
                    help="exit 1 on a sanitizer report, a signal, a timeout or an exit code other than 0 ... 3")
    args = ap.parse_args(argv)
    args.kvcalc = args.kvcalc.resolve()
    if not args.kvcalc.is_file():
        ap.error(f"kvcalc not found: {args.kvcalc} (build it, or give --kvcalc)")
    components = load_components(args.data / "components.txt")
    if args.replay:
        return replay(args, components)

    examples = sorted((args.data / "priklady").glob("*.dat"))
    dat_bases = {ex.stem: ex.read_bytes().decode("utf-8") for ex in examples}
    with tempfile.TemporaryDirectory(prefix="mutanti-") as tmp:
        json_bases = json_bases_of(args.kvcalc, examples, tmp) if args.count_json else {}
    if args.count_json and not json_bases:
        ap.error("no example gave a JSON document")
    jobs = make_jobs(args.seed, args.count_dat, args.count_json, dat_bases, json_bases)

    args.out.mkdir(parents=True, exist_ok=True)
    start = time.monotonic()
    results = []
    with tempfile.TemporaryDirectory(prefix="mutanti-") as tmp, \
            multiprocessing.Pool(args.jobs, _init_worker,
                                 (args.kvcalc, args.timeout, args.mem_mb, components, tmp)) as pool:
        for n, r in enumerate(pool.imap_unordered(_work, jobs, chunksize=4), 1):
            results.append(r)
            if r["data"] is not None:
                write_offender(args.out, r, args.kvcalc)
            if n % 500 == 0:
                print(f"{n} / {len(jobs)}", file=sys.stderr)
    seconds = time.monotonic() - start
    results.sort(key=lambda r: r["name"])
    with open(args.out / "results.tsv", "w", encoding="utf-8") as f:
        f.write("mutant\toutcome\tflags\tseconds\tmutation\n")
        for r in results:
            f.write(f"{r['name']}\t{r['cls']}\t{','.join(r['flags'])}\t{r['secs']:.2f}\t{r['desc']}\n")
    text = summary_text(results, seconds, args)
    (args.out / "summary.txt").write_text(text, encoding="utf-8")
    print(text, end="")
    broken = [r for r in results if r["cls"] not in EXIT_CLASSES or "sanitizer" in r["flags"]]
    return 1 if args.strict and broken else 0


if __name__ == "__main__":
    sys.exit(main())
