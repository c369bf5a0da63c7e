#!/usr/bin/env python3
"""Measures the baked sound with SoX: no file is silent or clipped, the tunes are equally loud, and every loop joins
without a gap or a click; and the bake refuses broken recipes and tunes, naming the file.

    audio_check.py BAKED_CONTENT SOURCE_CONTENT

Tunes are the ABC files of music/; everything baked into music/ loops. Prints a line of figures a file.
"""
import os
import re
import subprocess
import sys
import tempfile

import numpy as np

SILENT_DB = -45.0  # RMS under this is silence
CLIPPED_DB = -0.5  # a peak over this is clipped, or all but
TUNE_SPREAD_DB = 2.0  # the loudest tune against the quietest
EDGE_SECONDS = 0.02  # how much of a loop's end and start is compared
GAP_DB = 30.0  # an edge this far under the loop's own level is a gap
CLICK_FACTOR = 3.0  # a step across the joint this many times the steepest step near it is a click
CLICK_FLOOR = 0.01


def stats(path):
    """Peak and RMS in dBFS and the length in seconds, over all channels, as SoX measures them."""
    report = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True, check=True).stderr
    figures = {}
    for line in report.splitlines():
        match = re.match(r"(Pk lev dB|RMS lev dB|Length s)\s+(-?[\d.]+|-inf)", line)
        if match:
            figures[match.group(1)] = float(match.group(2))
    return figures["Pk lev dB"], figures["RMS lev dB"], figures["Length s"]


def frames(path):
    raw = subprocess.run(["sox", path, "-t", "f32", "-c", "1", "-"], capture_output=True, check=True).stdout
    return np.frombuffer(raw, dtype=np.float32).astype(np.float64)


def joint_faults(path, rms_db):
    samples = frames(path)
    edge = int(EDGE_SECONDS * 44100)
    end, start = samples[-edge:], samples[:edge]
    faults = []
    for name, part in (("end", end), ("start", start)):
        level = 20 * np.log10(max(np.sqrt(np.mean(part ** 2)), 1e-9))
        if level < rms_db - GAP_DB:
            faults.append(f"a gap at its {name} ({level:.1f} dB against {rms_db:.1f} dB)")
    steepest = max(np.abs(np.diff(end)).max(), np.abs(np.diff(start)).max())
    jump = abs(start[0] - end[-1])
    if jump > CLICK_FACTOR * steepest + CLICK_FLOOR:
        faults.append(f"a click at the joint (a step of {jump:.3f} against {steepest:.3f} near it)")
    return faults


BAKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "bake", "audio.py")
BROKEN_SOURCES = {
    "malformed.json": '{"layers": [',
    "no_layers.json": '{"seconds": 0.2, "layers": []}',
    "unknown_field.json": '{"layers": [{"wave": "sine", "pitch": "A4"}]}',
    "unknown_wave.json": '{"layers": [{"wave": "chirp"}]}',
    "unknown_note.json": '{"layers": [{"notes": ["H4"]}]}',
    "silent.json": '{"layers": [{"volume": 0}]}',
    "bad_notation.abc": "X:1\nT:Bad\nM:4/4\nL:1/8\nK:F\nc2 d2 (e2 f2 | g2 ]] a2 |]\n",
    "silent_tune.abc": "X:1\nT:Rests\nM:4/4\nL:1/8\nK:F\nz8|z8|]\n",
}


def bake_faults():
    """Every broken recipe or tune fails the bake with a line that names its file, and writes nothing."""
    faults = []
    with tempfile.TemporaryDirectory() as work:
        for name, text in BROKEN_SOURCES.items():
            broken, out = os.path.join(work, name), os.path.join(work, name + ".ogg")
            open(broken, "w").write(text)
            kind = "music" if name.endswith(".abc") else "sound"
            result = subprocess.run([sys.executable, BAKER, kind, broken, out], capture_output=True, text=True)
            if result.returncode == 0 or broken not in result.stderr or os.path.exists(out):
                faults.append(f"the bake took the broken {name}: {result.stderr.strip()!r}")
    return faults


def main(baked, source):
    faults, tunes = bake_faults(), {}
    for folder in ("music", "sounds"):
        for name in sorted(os.listdir(os.path.join(baked, folder))):
            if not name.endswith(".ogg"):
                continue
            path = os.path.join(baked, folder, name)
            peak, rms, seconds = stats(path)
            print(f"{folder}/{name}: {seconds:.2f} s, peak {peak:.1f} dB, RMS {rms:.1f} dB")
            if rms < SILENT_DB:
                faults.append(f"{path}: silent (RMS {rms:.1f} dB)")
            if peak > CLIPPED_DB:
                faults.append(f"{path}: clipped (peak {peak:.1f} dB)")
            if folder == "music":
                faults += [f"{path}: {fault}" for fault in joint_faults(path, rms)]
                if os.path.exists(os.path.join(source, folder, name[:-4] + ".abc")):
                    tunes[name] = rms
    if len(tunes) > 1 and max(tunes.values()) - min(tunes.values()) > TUNE_SPREAD_DB:
        loud, quiet = max(tunes, key=tunes.get), min(tunes, key=tunes.get)
        faults.append(f"the tunes differ by {tunes[loud] - tunes[quiet]:.1f} dB in loudness ({loud}, {quiet})")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
