#!/usr/bin/env python3
"""Bakes the game's sound.

    audio.py music TUNE.abc OUT.ogg     an ABC tune, rendered with the General MIDI soundfont, as a gapless loop
    audio.py jingle TUNE.abc OUT.ogg    an ABC tune played once, its ringing tail kept
    audio.py sound RECIPE.json OUT.ogg  a synthesised effect, or a gapless loop when the recipe says "loop"

Tunes come out at one loudness (by RMS, with a limiter holding the peaks), so that no tune is louder than the next;
looping recipes (the ambience) sit well under them; effects are peak-limited well below clipping.
"""
import json
import math
import os
import struct
import subprocess
import sys
import tempfile
import wave
import zlib

import numpy as np

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
MUSIC_RMS = 0.1  # -20 dBFS: loud enough for a phone speaker, with room for the drums' peaks
AMBIENCE_RMS = 0.035  # about -29 dBFS: a bed under the music, which the game plays at half volume
CEILING = 0.84  # -1.5 dBFS: the limiter's ceiling, with headroom for the encoder's overshoot
EFFECT_PEAK = 0.5  # -6 dBFS: effects sit under the music
LIMITER_SECONDS = 0.004  # how far ahead the limiter looks, and how fast it recovers
NOTE_NAMES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


class BakeError(Exception):
    pass


def run(*command):
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        raise BakeError(f"{command[0]} failed: {result.stderr.strip() or result.stdout.strip()}")
    return result.stdout + result.stderr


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
    # By tick alone, and stable: a tempo that the file sets at tick 0 replaces the default before it.
    tempo_changes.sort(key=lambda change: change[0])
    seconds, tick_at, tempo = 0.0, 0, 500000
    for change_tick, change_tempo in tempo_changes:
        if change_tick > last_tick:
            break
        seconds += (change_tick - tick_at) * tempo / division / 1e6
        tick_at, tempo = change_tick, change_tempo
    return seconds + (last_tick - tick_at) * tempo / division / 1e6


def read_wav(path):
    """Frames by channels, -1 to 1."""
    with wave.open(path) as w:
        if w.getsampwidth() != 2:
            raise BakeError("expected 16-bit audio")
        channels = w.getnchannels()
        raw = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2")
    return raw.reshape(-1, channels).astype(np.float64) / 32768.0


def write_wav(path, samples):
    frames = samples.reshape(len(samples), -1)
    pcm = np.clip(np.round(frames * 32767), -32767, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(frames.shape[1])
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def encode(samples, out):
    with tempfile.TemporaryDirectory() as work:
        wav = os.path.join(work, "out.wav")
        write_wav(wav, samples)
        run("oggenc", "-Q", "-q", "5", "-o", out, wav)


def running_min(values, half, circular):
    """The least value within `half` samples either side of each one, in linear time."""
    size = 2 * half + 1
    padded = np.pad(values, half, mode="wrap" if circular else "edge")
    blocks = -(-len(padded) // size)
    padded = np.pad(padded, (0, blocks * size - len(padded)), constant_values=1.0).reshape(blocks, size)
    ahead = np.minimum.accumulate(padded, axis=1).ravel()
    behind = np.minimum.accumulate(padded[:, ::-1], axis=1)[:, ::-1].ravel()
    n = len(values)
    return np.minimum(behind[:n], ahead[size - 1:size - 1 + n])


def limit(samples, circular):
    """Brings every peak under the ceiling with a gain that dips smoothly around it; a loop is treated as a circle."""
    peak = np.abs(samples).max(axis=1)
    need = np.minimum(1.0, CEILING / np.maximum(peak, 1e-9))
    if need.min() >= 1.0:
        return samples
    half = max(1, int(LIMITER_SECONDS * RATE))
    floor = running_min(need, half, circular)
    # A centred average no wider than the window above never rises over what any sample within it needs.
    width = half | 1
    padded = np.pad(floor, width // 2, mode="wrap" if circular else "edge")
    sums = np.cumsum(np.concatenate([[0.0], padded]))
    gain = (sums[width:] - sums[:-width]) / width
    return samples * gain[:len(samples), None]


def bring_to_loudness(samples, rms, circular):
    for _ in range(5):
        level = math.sqrt(float(np.mean(samples ** 2)))
        samples = limit(samples * (rms / level), circular)
    return samples


def bake_music(source, out, loop_it=True):
    with tempfile.TemporaryDirectory() as work:
        mid, wav = os.path.join(work, "tune.mid"), os.path.join(work, "tune.wav")
        # abc2midi reports a fault in the notation and writes what it could: refuse the tune instead.
        errors = [line for line in run("abc2midi", source, "-o", mid).splitlines() if line.startswith("Error")]
        if errors:
            raise BakeError(errors[0])
        loop = midi_seconds(mid)
        if loop < 0.5:
            raise BakeError(f"{source}: the tune lasts only {loop:.2f} s")
        run("fluidsynth", "-ni", "-g", "1.0", "-r", str(RATE), "-F", wav, SOUNDFONT, mid)
        samples = read_wav(wav)
    length = int(round(loop * RATE))
    if loop_it:
        # Cut at the loop's end and lay the ringing tail over the start, so that the loop joins without a gap.
        body = np.zeros((length, samples.shape[1]))
        for start in range(0, len(samples), length):
            piece = samples[start:start + length]
            body[:len(piece)] += piece
    else:
        # Keep one second of the ringing tail, faded out.
        body = samples[:min(len(samples), length + RATE)].copy()
        fade = len(body) - length
        if fade > 0:
            body[length:] *= np.linspace(1.0, 0.0, fade)[:, None]
    if math.sqrt(float(np.mean(body ** 2))) < 1e-4:
        raise BakeError(f"{source}: the tune is silent")
    encode(bring_to_loudness(body, MUSIC_RMS, circular=loop_it), out)


def frequency(note):
    """"A4" is 440 Hz; sharps and flats as "F#5" and "Bb3"; a number is taken as Hz."""
    if isinstance(note, (int, float)):
        return float(note)
    name, rest = note[0].upper(), note[1:]
    if name not in NOTE_NAMES:
        raise BakeError(f"unknown note {note}")
    semitone = NOTE_NAMES[name]
    while rest and rest[0] in "#b":
        semitone += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2 ** ((semitone + 12 * (int(rest) - 4)) / 12)


def oscillator(kind, phase, noise):
    if kind == "sine":
        return np.sin(2 * np.pi * phase)
    if kind == "triangle":
        return 4 * np.abs(phase % 1 - 0.5) - 1
    if kind == "square":
        return np.where(phase % 1 < 0.5, 1.0, -1.0)
    if kind == "saw":
        return 2 * (phase % 1) - 1
    if kind == "noise":
        return noise.uniform(-1, 1, len(phase))
    raise BakeError(f"unknown wave {kind}")


def envelope(length, attack, hold, decay):
    """Rises over `attack`, holds, then falls away exponentially over `decay`, ending at silence."""
    t = np.arange(length) / RATE
    shape = np.where(t < attack, t / max(attack, 1e-9), np.exp(-5 * np.maximum(0.0, t - attack - hold) / decay))
    tail = min(length, int(0.004 * RATE))
    shape[length - tail:] *= np.linspace(1.0, 0.0, tail)
    return shape


def band(signal, low, high):
    """Keeps the frequencies between `low` and `high` Hz, with gentle second-order slopes; circular."""
    spectrum = np.fft.rfft(signal)
    f = np.fft.rfftfreq(len(signal), 1 / RATE)
    gain = np.ones_like(f)
    if high:
        gain /= np.sqrt(1 + (f / high) ** 4)
    if low:
        gain /= np.sqrt(1 + (low / np.maximum(f, 1e-3)) ** 4)
    return np.fft.irfft(spectrum * gain, len(signal))


def render_layer(layer, total, noise):
    """One voice: notes played one after another, each gliding to the next pitch if asked, with an envelope.
    `total` is the length of the buffer, which holds every note whole."""
    kind = layer.get("wave", "sine")
    notes = layer.get("notes", ["A4"])
    step = float(layer.get("step", 0.0))  # seconds between notes; 0 plays them together as a chord
    attack, decay = float(layer.get("attack", 0.005)), float(layer.get("decay", 0.2))
    hold = float(layer.get("hold", 0.0))
    volume, start = float(layer.get("volume", 0.5)), float(layer.get("at", 0.0))
    glide = layer.get("glide")  # a target pitch for a sweep
    vibrato = float(layer.get("vibrato", 0.0))
    out = np.zeros(total)
    length = int((attack + hold + decay) * RATE)
    shape = envelope(length, attack, hold, decay)
    for index, note in enumerate(notes):
        begin = int(round((start + index * step) * RATE))
        f0 = frequency(note)
        f1 = frequency(glide) if glide is not None else f0
        t = np.arange(length) / RATE
        f = f0 + (f1 - f0) * (np.arange(length) / length)
        if vibrato:
            f = f * (1 + 0.01 * vibrato * np.sin(2 * np.pi * 6 * t))
        phase = np.cumsum(f) / RATE
        out[begin:begin + length] += volume * shape * oscillator(kind, phase, noise)
    return out


def check_layer(layer, place):
    known = {"wave", "notes", "step", "at", "attack", "hold", "decay", "glide", "vibrato", "volume", "lowpass",
             "highpass", "pan"}
    if not isinstance(layer, dict):
        raise BakeError(f"{place}: a layer is an object")
    unknown = set(layer) - known
    if unknown:
        raise BakeError(f"{place}: unknown field {sorted(unknown)[0]}")
    if float(layer.get("decay", 0.2)) <= 0:
        raise BakeError(f"{place}.decay: must be above 0")


def layer_end(layer):
    notes = len(layer.get("notes", ["A4"]))
    return (float(layer.get("at", 0)) + (notes - 1) * float(layer.get("step", 0)) + float(layer.get("attack", 0.005))
            + float(layer.get("hold", 0)) + float(layer.get("decay", 0.2)))


def reverberate(samples, amount, seconds, looping):
    """A room around the sound. A loop goes through twice and keeps the second pass, whose start hears the first's
    tail, so that the reverberation wraps round the loop's joint too."""
    with tempfile.TemporaryDirectory() as work:
        dry, wet = os.path.join(work, "dry.wav"), os.path.join(work, "wet.wav")
        write_wav(dry, np.concatenate([samples, samples]) if looping else samples)
        run("sox", dry, wet, "reverb", str(min(100.0, amount)))
        wet_samples = read_wav(wet)
    n = len(samples)
    return wet_samples[n:2 * n] if looping else wet_samples[:int(seconds * RATE)]


def bake_sound(source, out):
    try:
        recipe = json.load(open(source))
        layers = recipe["layers"]
        seconds = float(recipe.get("seconds", 0.5))
        looping = bool(recipe.get("loop", False))
        reverb = float(recipe.get("reverb", 0))
        if not isinstance(layers, list) or not layers:
            raise BakeError("layers: needs at least one layer")
        for index, layer in enumerate(layers):
            check_layer(layer, f"layers[{index}]")
        total = int(seconds * RATE)
        # Seeded by the file's name alone, so that the same recipe bakes the same wherever it is.
        noise = np.random.default_rng(zlib.crc32(os.path.basename(source).encode()))
        stereo = any("pan" in layer for layer in layers)
        span = max(total, max(int(layer_end(layer) * RATE) + 1 for layer in layers))
        mix = np.zeros((total, 2 if stereo else 1))
        for layer in layers:
            voice = render_layer(layer, span, noise)
            if looping:
                # Everything that rings past the end comes round again at the start.
                voice = np.pad(voice, (0, -len(voice) % total)).reshape(-1, total).sum(axis=0)
            if layer.get("lowpass") or layer.get("highpass"):
                padded = voice if looping else np.pad(voice, (0, RATE // 10))
                voice = band(padded, float(layer.get("highpass", 0)), float(layer.get("lowpass", 0)))
            voice = voice[:total]
            if stereo:
                angle = (float(layer.get("pan", 0)) + 1) * math.pi / 4
                mix += voice[:, None] * np.array([math.cos(angle), math.sin(angle)]) * math.sqrt(2)
            else:
                mix[:, 0] += voice
    except (BakeError, OSError, ValueError, KeyError, TypeError, IndexError) as fault:
        raise BakeError(f"{source}: {fault}")
    if np.abs(mix).max() < 1e-4:
        raise BakeError(f"{source}: the sound is silent")
    if looping:
        if reverb > 0:
            mix = reverberate(mix, reverb, seconds, looping=True)
        encode(bring_to_loudness(mix, AMBIENCE_RMS, circular=True), out)
        return
    fade = min(total, int(0.01 * RATE))
    mix[total - fade:] *= np.linspace(1.0, 0.0, fade)[:, None]
    mix *= EFFECT_PEAK / np.abs(mix).max()
    if reverb > 0:
        # The tail is cut at the recipe's length and the peak brought back down.
        mix = reverberate(mix, reverb, seconds, looping=False)
        mix[len(mix) - fade:] *= np.linspace(1.0, 0.0, fade)[:, None]
        mix *= EFFECT_PEAK / np.abs(mix).max()
    encode(mix, out)


def main(argv):
    kinds = {"music": bake_music, "jingle": lambda a, b: bake_music(a, b, loop_it=False), "sound": bake_sound}
    if len(argv) != 4 or argv[1] not in kinds:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        kinds[argv[1]](argv[2], argv[3])
    except BakeError as fault:
        message = str(fault)
        print(f"bake: {message if argv[2] in message else f'{argv[2]}: {message}'}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
