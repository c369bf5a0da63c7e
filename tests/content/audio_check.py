#!/usr/bin/env python3
"""Measures the baked sound with SoX: no file is silent or clipped, the tunes are equally loud and so are the jingles,
the ambience keeps to its band under them, no tune drops out in the middle, and every loop joins without a gap (a few milliseconds of silence are
enough) or a click; the joint check itself is tried on made-up loops first; and the bake refuses broken recipes and
tunes, naming the file.

    audio_check.py BAKED_CONTENT SOURCE_CONTENT

Tunes are the ABC files of music/, jingles those of sounds/; everything baked into music/ loops, and what is not a
tune there is ambience. Prints a line of figures a file.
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
JINGLE_SPREAD_DB = 2.0  # the same among the jingles (the ABC files of sounds/)
AMBIENCE_DB = (-31.0, -27.0)  # a looping recipe sits in this band of RMS, under the music
RATE = 44100
EDGE_SECONDS = 0.03  # how much of a loop's end and start is looked at across the joint
WINDOW_SECONDS, HOP_SECONDS = 0.002, 0.001  # short enough that a gap of 5 ms holds two whole windows
GAP_DB = 40.0  # a window this far under the loop's own level is a gap: silence, not a soft note
CLICK_FACTOR = 3.0  # a bend at the joint this many times the sharpest bend near it is a click
CLICK_FLOOR = 0.01
HOLE_WINDOW_SECONDS, HOLE_SECONDS = 0.02, 0.04  # inside a tune, this long a stretch ...
HOLE_DB = 25.0  # ... this far under the tune's usual level is a hole in the music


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


def joint_faults(samples, rms_db):
    """What a listener hears where the loop comes round: the end followed by the start, in mono samples."""
    edge = int(EDGE_SECONDS * RATE)
    joined = np.concatenate([samples[-edge:], samples[:edge]])
    faults = []
    window, hop = int(WINDOW_SECONDS * RATE), int(HOP_SECONDS * RATE)
    starts = np.arange(0, len(joined) - window + 1, hop)
    levels = np.array([np.sqrt(np.mean(joined[i : i + window] ** 2)) for i in starts])
    quietest = int(np.argmin(levels))
    level = 20 * np.log10(max(levels[quietest], 1e-9))
    if level < rms_db - GAP_DB:
        at = (starts[quietest] - edge) / RATE * 1000
        faults.append(f"a gap {at:+.0f} ms from the joint ({level:.1f} dB against {rms_db:.1f} dB)")
    # A click is a bend that the waveform makes nowhere else: the second difference across the joint against the
    # sharpest one on either side of it.
    bends = np.abs(np.diff(joined, 2))
    across = bends[edge - 2 : edge].max()
    near = max(bends[: edge - 2].max(), bends[edge:].max())
    if across > CLICK_FACTOR * near + CLICK_FLOOR:
        faults.append(f"a click at the joint (a bend of {across:.3f} against {near:.3f} near it)")
    return faults


def holes(samples):
    """Stretches inside a tune where every voice rests at once: the music drops out instead of breathing."""
    window = int(HOLE_WINDOW_SECONDS * RATE)
    count = len(samples) // window
    levels = 20 * np.log10(np.sqrt(np.mean(samples[: count * window].reshape(count, window) ** 2, axis=1)) + 1e-9)
    quiet = levels < np.median(levels) - HOLE_DB
    found, run = [], 0
    for index, low in enumerate(np.append(quiet, False)):
        if low:
            run += 1
            continue
        if run * HOLE_WINDOW_SECONDS >= HOLE_SECONDS:
            found.append(f"the music drops out for {run * HOLE_WINDOW_SECONDS * 1000:.0f} ms at "
                         f"{(index - run) * HOLE_WINDOW_SECONDS:.2f} s")
        run = 0
    return found


def made_up_holes():
    """The hole check against made-up music: a steady tone passes, one with 80 ms of rest in it fails."""
    t = np.arange(RATE * 2) / RATE
    tone = 0.3 * np.sin(2 * np.pi * 441 * t)
    rested = tone.copy()
    rested[RATE : RATE + int(0.08 * RATE)] = 0
    faults = []
    if holes(tone):
        faults.append(f"the hole check found {holes(tone)} in a steady tone")
    if not holes(rested):
        faults.append("the hole check missed 80 ms of rest in a tone")
    return faults


def level_db(samples):
    return 20 * np.log10(max(np.sqrt(np.mean(samples**2)), 1e-9))


def made_up_loops():
    """The joint check against loops made here: a clean one passes, a short silence or a step at the joint fails."""
    seconds = 1.0
    t = np.arange(int(seconds * RATE)) / RATE
    tone = 0.3 * np.sin(2 * np.pi * 441 * t) + 0.1 * np.sin(2 * np.pi * 882 * t)  # whole periods: joins cleanly
    noise = np.random.default_rng(7).normal(0, 0.03, len(t))  # surf, which hides nothing but a real gap
    gap = int(0.005 * RATE)

    def silenced(samples, start, length=gap):
        out = samples.copy()
        out[start : start + length] = 0
        return out

    def stepped(samples):
        out = samples.copy()
        out[: len(out) // 2] += 0.08
        return out

    cases = [
        ("clean tone", tone, []),
        ("clean surf", noise, []),
        ("5 ms of silence ending the loop", silenced(tone, len(tone) - gap), ["gap"]),
        ("5 ms of silence opening the loop", silenced(tone, 0), ["gap"]),
        ("5 ms of silence in surf, 10 ms before the end", silenced(noise, len(noise) - int(0.010 * RATE)), ["gap"]),
        ("a step at the joint", stepped(tone), ["click"]),
    ]
    faults = []
    for name, samples, expected in cases:
        found = [kind for kind in ("gap", "click") if any(kind in f for f in joint_faults(samples, level_db(samples)))]
        if found != expected:
            faults.append(f"the joint check on a made-up loop ({name}) found {found or 'nothing'}, not {expected}")
    return faults


def spread_fault(kind, levels, most):
    if len(levels) < 2 or max(levels.values()) - min(levels.values()) <= most:
        return []
    loud, quiet = max(levels, key=levels.get), min(levels, key=levels.get)
    return [f"the {kind} differ by {levels[loud] - levels[quiet]:.1f} dB in loudness ({loud}, {quiet})"]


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
    faults, tunes, jingles = bake_faults() + made_up_loops() + made_up_holes(), {}, {}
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
            from_abc = os.path.exists(os.path.join(source, folder, name[:-4] + ".abc"))
            if folder == "music":
                samples = frames(path)
                faults += [f"{path}: {fault}" for fault in joint_faults(samples, rms)]
                if from_abc:
                    faults += [f"{path}: {fault}" for fault in holes(samples)]
                    tunes[name] = rms
                elif not AMBIENCE_DB[0] <= rms <= AMBIENCE_DB[1]:
                    faults.append(f"{path}: an ambience at {rms:.1f} dB, outside {AMBIENCE_DB[0]} to {AMBIENCE_DB[1]}")
            elif from_abc:
                jingles[name] = rms
    faults += spread_fault("tunes", tunes, TUNE_SPREAD_DB) + spread_fault("jingles", jingles, JINGLE_SPREAD_DB)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
