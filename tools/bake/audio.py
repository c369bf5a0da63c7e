#!/usr/bin/env python3
"""Bakes the game's sound.

    audio.py music TUNE.abc OUT.ogg     an ABC tune, rendered with the General MIDI soundfont, as a gapless loop
    audio.py jingle TUNE.abc OUT.ogg    an ABC tune played once, its ringing tail kept
    audio.py sound RECIPE.json OUT.ogg  a synthesised effect

Tunes come out at one loudness, so that no tune is louder than the next; effects are peak-limited well below clipping.
"""
import array
import json
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
MUSIC_RMS = 0.12  # about -18 dBFS
MUSIC_PEAK = 0.89  # -1 dBFS
EFFECT_PEAK = 0.5  # -6 dBFS: effects sit under the music
NOTE_NAMES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


class BakeError(Exception):
    pass


def run(*command):
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        raise BakeError(f"{command[0]} failed: {result.stderr.strip() or result.stdout.strip()}")


def midi_seconds(path):
    """The length of a MIDI file up to its last event, following its tempo changes."""
    data = open(path, "rb").read()
    if data[:4] != b"MThd":
        raise BakeError("abc2midi wrote no MIDI file")
    division = struct.unpack(">H", data[12:14])[0]
    at, tempo_changes, last_tick = 14, [(0, 500000)], 0
    while at < len(data):
        length = struct.unpack(">I", data[at + 4:at + 8])[0]
        track, at = data[at + 8:at + 8 + length], at + 8 + length
        i, tick, status = 0, 0, 0
        while i < len(track):
            delta = 0
            while True:
                byte = track[i]; i += 1
                delta = (delta << 7) | (byte & 0x7F)
                if byte < 0x80:
                    break
            tick += delta
            if track[i] >= 0x80:
                status = track[i]; i += 1
            if status == 0xFF:
                kind, size = track[i], track[i + 1]; i += 2
                if kind == 0x51:
                    tempo_changes.append((tick, int.from_bytes(track[i:i + 3], "big")))
                i += size
                if kind == 0x2F:
                    break
            elif status in (0xF0, 0xF7):
                size = track[i]; i += 1 + size
            else:
                i += 1 if status & 0xF0 in (0xC0, 0xD0) else 2
            last_tick = max(last_tick, tick)
    tempo_changes.sort()
    seconds, tick_at, tempo = 0.0, 0, 500000
    for change_tick, change_tempo in tempo_changes:
        if change_tick > last_tick:
            break
        seconds += (change_tick - tick_at) * tempo / division / 1e6
        tick_at, tempo = change_tick, change_tempo
    return seconds + (last_tick - tick_at) * tempo / division / 1e6


def read_wav(path):
    with wave.open(path) as w:
        if w.getsampwidth() != 2:
            raise BakeError("expected 16-bit audio")
        channels = w.getnchannels()
        samples = array.array("h", w.readframes(w.getnframes()))
    return [s / 32768.0 for s in samples], channels


def write_wav(path, samples, channels):
    clipped = array.array("h", (max(-32767, min(32767, int(round(s * 32767)))) for s in samples))
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(clipped.tobytes())


def encode(samples, channels, out):
    with tempfile.TemporaryDirectory() as work:
        wav = os.path.join(work, "out.wav")
        write_wav(wav, samples, channels)
        run("oggenc", "-Q", "-q", "5", "-o", out, wav)


def bake_music(source, out, loop_it=True):
    with tempfile.TemporaryDirectory() as work:
        mid, wav = os.path.join(work, "tune.mid"), os.path.join(work, "tune.wav")
        run("abc2midi", source, "-o", mid)
        loop = midi_seconds(mid)
        if loop < 0.5:
            raise BakeError(f"{source}: the tune lasts only {loop:.2f} s")
        run("fluidsynth", "-ni", "-g", "1.0", "-r", str(RATE), "-F", wav, SOUNDFONT, mid)
        samples, channels = read_wav(wav)
    length = int(round(loop * RATE)) * channels
    if loop_it:
        # Cut at the loop's end and lay the ringing tail over the start, so that the loop joins without a gap.
        body = samples[:length] + [0.0] * max(0, length - len(samples))
        for i, s in enumerate(samples[length:length * 2]):
            body[i] += s
    else:
        # Keep one second of the ringing tail, faded out.
        tail = min(len(samples), length + RATE * channels)
        body = samples[:tail]
        fade = tail - length
        for i in range(fade):
            body[length + i] *= 1 - i / fade
    rms = math.sqrt(sum(s * s for s in body) / len(body))
    if rms < 1e-4:
        raise BakeError(f"{source}: the tune is silent")
    gain = min(MUSIC_RMS / rms, MUSIC_PEAK / max(abs(s) for s in body))
    encode([s * gain for s in body], channels, out)


def frequency(note):
    """"A4" is 440 Hz; sharps and flats as "F#5" and "Bb3"; a number is taken as Hz."""
    if isinstance(note, (int, float)):
        return float(note)
    name, rest = note[0].upper(), note[1:]
    semitone = NOTE_NAMES[name]
    while rest and rest[0] in "#b":
        semitone += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2 ** ((semitone + 12 * (int(rest) - 4)) / 12)


def oscillator(kind, phase, noise):
    if kind == "sine":
        return math.sin(2 * math.pi * phase)
    if kind == "triangle":
        return 4 * abs(phase % 1 - 0.5) - 1
    if kind == "square":
        return 1.0 if phase % 1 < 0.5 else -1.0
    if kind == "saw":
        return 2 * (phase % 1) - 1
    if kind == "noise":
        return noise.uniform(-1, 1)
    raise BakeError(f"unknown wave {kind}")


def render_layer(layer, total, noise):
    """One voice: notes played one after another, each gliding to the next pitch if asked, with an envelope."""
    kind = layer.get("wave", "sine")
    notes = layer.get("notes", ["A4"])
    step = float(layer.get("step", 0.0))  # seconds between notes; 0 plays them together as a chord
    attack, decay = float(layer.get("attack", 0.005)), float(layer.get("decay", 0.2))
    volume, start = float(layer.get("volume", 0.5)), float(layer.get("at", 0.0))
    glide = layer.get("glide")  # a target pitch for a sweep
    vibrato = float(layer.get("vibrato", 0.0))
    out = [0.0] * total
    for index, note in enumerate(notes):
        begin = int((start + index * step) * RATE)
        length = int((attack + decay) * RATE)
        f0 = frequency(note)
        f1 = frequency(glide) if glide is not None else f0
        phase = 0.0
        for n in range(length):
            i = begin + n
            if i >= total:
                break
            t = n / RATE
            f = f0 + (f1 - f0) * (n / length)
            if vibrato:
                f *= 1 + 0.01 * vibrato * math.sin(2 * math.pi * 6 * t)
            phase += f / RATE
            envelope = t / attack if t < attack else math.exp(-5 * (t - attack) / decay)
            out[i] += volume * envelope * oscillator(kind, phase, noise)
    return out


def bake_sound(source, out):
    try:
        recipe = json.load(open(source))
        layers = recipe["layers"]
        seconds = float(recipe.get("seconds", 0.5))
    except (OSError, ValueError, KeyError, TypeError) as fault:
        raise BakeError(f"{source}: {fault}")
    noise = random.Random(source)
    total = int(seconds * RATE)
    mix = [0.0] * total
    for layer in layers:
        for i, s in enumerate(render_layer(layer, total, noise)):
            mix[i] += s
    fade = min(total, int(0.01 * RATE))
    for n in range(fade):
        mix[total - 1 - n] *= n / fade
    peak = max(abs(s) for s in mix)
    if peak < 1e-4:
        raise BakeError(f"{source}: the sound is silent")
    mono = [s * EFFECT_PEAK / peak for s in mix]
    reverb = float(recipe.get("reverb", 0))
    if reverb <= 0:
        encode(mono, 1, out)
        return
    # A room around the effect; the tail is cut at the recipe's length and the peak brought back down.
    with tempfile.TemporaryDirectory() as work:
        dry, wet = os.path.join(work, "dry.wav"), os.path.join(work, "wet.wav")
        write_wav(dry, mono, 1)
        run("sox", dry, wet, "reverb", str(min(100.0, reverb)), "trim", "0", str(seconds), "norm", "-6")
        samples, channels = read_wav(wet)
    encode(samples, channels, out)


def main(argv):
    kinds = {"music": bake_music, "jingle": lambda a, b: bake_music(a, b, loop_it=False), "sound": bake_sound}
    if len(argv) != 4 or argv[1] not in kinds:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        kinds[argv[1]](argv[2], argv[3])
    except BakeError as fault:
        print(f"bake: {fault}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
