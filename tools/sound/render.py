#!/usr/bin/env python3
"""Render Lumo's effects and music into assets/sounds, then measure the Ogg files.

Usage: render.py [SYMBOL ...]    (every sound when none is named)
"""

import os
import re
import subprocess
import sys
import tempfile
from fractions import Fraction
from pathlib import Path

import numpy as np

HERE = Path(__file__).resolve().parent
SOUNDS = HERE.parents[1] / "assets" / "sounds"
SOUND_FONT = os.environ.get("SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")
RATE = 44100
RAW = ["-t", "f32", "-r", str(RATE)]
CEILING_DB = -2.0
MUSIC_DB = -21.5

# Symbol: (start offset in ms, bars in the loop).
MUSIC = {
    "BADSOUND": (76, 16),
    "BADSOUND2": (40, 12),
    "NORMALSOUND": (98, 16),
    "HAPPYSOUND": (50, 16),
    "bunki_aiteSound": (0, 12),
}


# Signals

def gain(decibels):
    return 10 ** (decibels / 20)


def db(value):
    return 20 * np.log10(max(value, 1e-9))


def rms(signal):
    return np.sqrt(np.mean(signal ** 2))


def peak(signal):
    return np.abs(signal).max()


def loudest(signal):
    """The RMS of the loudest tenth of a second."""
    width = RATE // 10
    energy = np.cumsum(np.pad(signal, width) ** 2)
    return np.sqrt((energy[width:] - energy[:-width]).max() / width)


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def envelope(seconds, attack):
    """A rise over `attack` seconds and a decay that ends at zero."""
    t = clock(seconds)
    return np.minimum(t / attack, 1) * np.exp(-4 * t / seconds) * (1 - t / seconds)


def mix(*events):
    """Sum (start in seconds, gain, signal) events."""
    out = np.zeros(max(round(at * RATE) + len(signal) for at, _, signal in events))
    for at, level, signal in events:
        start = round(at * RATE)
        out[start:start + len(signal)] += level * signal
    return out


def noise(seconds, low, high, seed):
    """Noise between two frequencies, at unit RMS."""
    white = np.random.default_rng(seed).standard_normal(round(seconds * RATE))
    hz = np.fft.rfftfreq(len(white), 1 / RATE) + 1e-6
    band = 1 / (1 + (low / hz) ** 4) / (1 + (hz / high) ** 4)
    out = np.fft.irfft(np.fft.rfft(white) * band, len(white))
    return out / rms(out)


def reverb(signal, seconds, wet, seed=0):
    """Add a room. The convolution is circular: a tail that overruns wraps to the start."""
    room = noise(seconds, 200, 4500, seed) * envelope(seconds, 0.02)
    room *= wet / np.linalg.norm(room)
    size = len(signal)
    return signal + np.fft.irfft(np.fft.rfft(signal) * np.fft.rfft(room, size), size)


def ring(signal, seconds=0.4, wet=0.15):
    """Add a room and leave time for its tail."""
    return reverb(np.pad(signal, (0, round(seconds * RATE))), seconds, wet)


# Instruments. A timbre is a list of (frequency ratio, gain) partials.

PURE = [(1, 1), (2, 0.08)]
WOOD = [(1, 1), (4, 0.25), (9.2, 0.04)]
BELL = [(1, 1), (2, 0.3), (3, 0.1), (4.2, 0.06)]
HARP = [(1, 1), (2, 0.5), (3, 0.25), (4, 0.12), (5, 0.05)]
REED = [(1, 1), (3, 0.4), (5, 0.16), (7, 0.06)]
GLASS = [(1, 1), (1.59, 0.6), (2.32, 0.35)]


def pitch(name):
    """The frequency of a note such as "F#5"."""
    semitone = "C D EF G A B".index(name[0]) + name.count("#") - name.count("b")
    return 440 * 2 ** ((semitone - 9) / 12 + int(name[-1]) - 4)


def tone(hz, seconds, timbre, attack=0.003):
    """A struck note whose upper partials die first; `hz` is a number or one per sample."""
    t = clock(seconds)
    phase = 2 * np.pi * np.cumsum(np.broadcast_to(hz, t.shape)) / RATE
    partials = sum(level * np.sin(ratio * phase) * np.exp(-(ratio - 1) * t / seconds)
                   for ratio, level in timbre)
    return partials * envelope(seconds, attack)


def glide(start, end, seconds, timbre=PURE):
    hz = end + (start - end) * np.exp(-5 * clock(seconds) / seconds)
    return tone(hz, seconds, timbre)


def phrase(notes, step, seconds, timbre, attack=0.003):
    """Notes `step` seconds apart, each ringing for `seconds`."""
    return mix(*[(i * step, 1, tone(pitch(name), seconds, timbre, attack))
                 for i, name in enumerate(notes.split())])


def burst(seconds, low, high, seed=0, attack=0.0005):
    return noise(seconds, low, high, seed) * envelope(seconds, attack)


def splinters(count, spread, seconds, seed):
    """Bits of glass, thinning out over `spread` seconds, each ringing up to `seconds`."""
    rng = np.random.default_rng(seed)
    events = []
    for i in range(count):
        along = (i + rng.uniform(0, 0.8)) / count
        at, level = spread * along ** 1.6, rng.uniform(0.5, 1) * (1 - 0.8 * along)
        ping = tone(rng.uniform(1700, 5200), seconds * rng.uniform(0.4, 1), GLASS, 0.0005)
        events += [(at, 0.5 * level, ping), (at, level, burst(0.012, 1200, 7000, seed + i))]
    return mix(*events)


def wobble(seconds=1.4):
    """A sinking, wavering cluster of a semitone and a tritone."""
    t = clock(seconds)
    sway = np.sin(2 * np.pi * (6 * t - 0.8 * t ** 2))
    bend = 2 ** ((1.1 * sway - 3 * t) / 12)
    cluster = sum(tone(pitch(name) * bend, seconds, HARP, 0.2) for name in ("A3", "Bb3", "Eb4"))
    return cluster * (1 + 0.6 * sway) * np.exp(2.5 * t / seconds)


def thump(hz, seconds):
    """Half a heartbeat, with enough overtones for a small speaker."""
    return mix((0, 1, np.tanh(2 * glide(2 * hz, hz, seconds, HARP))),
               (0, 0.12, burst(0.06, 150, 500, attack=0.004)))


# Symbol: (level of the loudest tenth of a second in dBFS, recipe).
EFFECTS = {
    "ClickSound": (-22, lambda: mix(
        (0, 1, glide(1150, 880, 0.07, WOOD)), (0, 0.1, burst(0.01, 1500, 5000)))),
    "CancelSound": (-19, lambda: phrase("A4 E4", 0.08, 0.18, WOOD)),
    "BgmSound": (-18, lambda: ring(phrase("D4 A4 E5 F#5", 0.03, 0.8, HARP))),
    "ExcSound": (-16, lambda: ring(mix(
        (0, 0.7, glide(500, 1100, 0.09, REED)), (0.08, 1, phrase("E6", 0, 0.3, BELL))), 0.2)),
    "GoodSound": (-17, lambda: ring(phrase("G5 B5 D6", 0.07, 0.35, WOOD), 0.2)),
    "BadSound": (-18, lambda: phrase("Bb3 A3", 0.13, 0.2, REED, 0.008)),
    "Bad_h_Sound": (-16, lambda: ring(mix(
        (0, 0.8, phrase("F5 D5 Bb4", 0.15, 0.45, HARP)), (0.45, 1, glide(440, 392, 0.8, REED))))),
    "NoticeSound": (-18, lambda: ring(phrase("A5 A5", 0.13, 0.3, PURE), 0.25)),
    "OpSound": (-17, lambda: ring(phrase("G4 D5 B4 E5 A5", 0.16, 0.9, BELL, 0.02), 0.6, 0.25)),
    "resSound": (-18, lambda: ring(mix(
        (0, 1, glide(330, 920, 0.11)), (0.05, 0.35, glide(900, 1320, 0.1))), 0.1, 0.08)),
    "hibi1Sound": (-20, lambda: ring(mix(
        (0, 1, splinters(7, 0.2, 0.09, 10)), (0, 0.5, glide(420, 240, 0.08))), 0.25)),
    # Three of these fall within 0.3 s, so it is short and dry.
    "hibi2Sound": (-20, lambda: ring(mix(
        (0, 1, splinters(9, 0.08, 0.05, 30)), (0, 0.5, burst(0.05, 600, 2500))), 0.12)),
    "hibi3Sound": (-16, lambda: ring(mix(
        (0, 1, splinters(70, 1.2, 0.35, 50)), (0, 0.9, burst(0.45, 900, 6500)),
        (0, 1.5, glide(200, 80, 0.3, HARP))), 0.6, 0.25)),
    "BeatSound": (-13, lambda: mix((0, 1, thump(62, 0.2)), (0.2, 0.75, thump(74, 0.24)))),
    "heartTouchSound": (-19, lambda: glide(740, 1480, 0.13, BELL)),
    "kirakiraSound": (-17, lambda: ring(
        phrase("E6 B6 G#6 E7 B6 F#7 C#7 G#7 E7 B7", 0.06, 0.45, PURE), 0.6, 0.35)),
    "mowamowaSound": (-16, lambda: ring(wobble(), 0.4, 0.3)),
    "tutiSound": (-17, lambda: ring(phrase("B5 F#6 D#6", 0.1, 0.55, BELL), 0.3)),
    "KareSound": (-15, lambda: ring(mix(
        (0, 0.7, phrase("F4 A4 C5 E5", 0.05, 0.7, HARP)),
        (0.26, 1, phrase("G5 A5", 0.16, 0.8, BELL))))),
    "smallSound": (-17, lambda: ring(phrase("E5 G5 C6", 0.09, 0.55, BELL))),
    "bigSound": (-15, lambda: ring(mix(
        (0, 1, phrase("C5 E5 G5 C6 D6", 0.07, 0.5, BELL)),
        (0.38, 0.7, phrase("C4 G4 E5 C6 E6 G6", 0.012, 1.1, BELL)),
        (0.55, 0.25, phrase("C7 E7 G7", 0.09, 0.4, PURE))), 0.5, 0.25)),
    "kidoSound": (-16, lambda: ring(mix(
        (0, 0.6, phrase("D4 A4 F#5", 0.02, 1.3, HARP, 0.03)),
        (0, 1, phrase("A5 E6", 0.12, 0.5, WOOD)),
        (0.3, 0.8, phrase("D6 A6", 0.02, 1.1, BELL))), 0.6, 0.3)),
}


# Rendering

def run(*command, data=None):
    return subprocess.run([str(word) for word in command], input=data,
                          stdout=subprocess.PIPE, check=True).stdout


def set_level(signal, measured, target_db):
    """Bring `measured` to the target, or as near as the peak ceiling allows."""
    return signal * min(gain(target_db) / measured, gain(CEILING_DB) / peak(signal))


def render_effect(symbol):
    level_db, recipe = EFFECTS[symbol]
    signal = recipe()
    audible = np.flatnonzero(np.abs(signal) > peak(signal) * gain(-60))
    signal = np.pad(signal[:audible[-1]], (RATE // 250, RATE // 100))
    return set_level(signal, loudest(signal), level_db)


def synthesise(abc):
    """Play an ABC score on the sound font, dry, as stereo frames."""
    with tempfile.TemporaryDirectory() as folder:
        score, midi, raw = (Path(folder) / name for name in ("a.abc", "a.mid", "a.raw"))
        score.write_text(abc)
        report = run("abc2midi", score, "-o", midi).decode()
        if re.search("Error|Warning", report):
            sys.exit(report)
        run("fluidsynth", "-niq", "-R0", "-C0", "-r", RATE, "-T", "raw", "-O", "float",
            "-F", raw, SOUND_FONT, midi)
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)


def loop_frames(header, bars):
    metre = Fraction(re.search(r"^M:(.+)", header, re.M)[1])
    beat, tempo = re.search(r"^Q:(.+)=(\d+)", header, re.M).groups()
    return round(bars * metre / Fraction(beat) * 60 / int(tempo) * RATE)


def wrap(frames, length):
    """Fold whatever rings past `length` back onto the start."""
    padded = np.pad(frames, ((0, -len(frames) % length), (0, 0)))
    return padded.reshape(-1, length, 2).sum(axis=0)


def offset_frames(symbol):
    return round(MUSIC[symbol][0] * RATE / 1000)


def render_music(symbol):
    score = (HERE / "scores" / f"{symbol}.abc").read_text()
    header, *voices = re.split(r"^V:.*\n", score, flags=re.M)
    length = loop_frames(header, MUSIC[symbol][1])
    loop = np.zeros((length, 2))
    for voice in voices:
        level_db, pan = map(float, re.search(r"% mix (\S+) (\S+)", voice).groups())
        stem = wrap(synthesise(header + voice), length)
        loop += stem / rms(stem) * gain(level_db) * np.sqrt([1 - pan, 1 + pan])
    loop = np.column_stack([reverb(loop[:, side], 2.4, 0.22, side) for side in (0, 1)])
    loop -= loop.mean(axis=0)
    loop = set_level(loop, rms(loop), MUSIC_DB)
    # The lead-in is the loop's own ending, faded up, so it runs straight into the start.
    lead = offset_frames(symbol)
    rise = np.minimum(np.linspace(0, 2, lead), 1)[:, None]
    return np.vstack([loop[length - lead:] * rise, loop])


def write_ogg(path, frames):
    path.parent.mkdir(parents=True, exist_ok=True)
    channels = 1 if frames.ndim == 1 else 2
    tags = ["--comment", ""]
    if path.stem in MUSIC:
        tags = ["--comment", f"LOOPSTART={offset_frames(path.stem)}", "--add-comment", f"LOOPEND={len(frames)}"]
    run("sox", "-R", "-D", *RAW, "-c", channels, "-", "-C", 4, *tags, path,
        data=frames.astype(np.float32).tobytes())


def measure(path):
    """Describe a decoded file. A clean seam's step is no bigger than the steps around it."""
    frames = np.frombuffer(run("sox", path, *RAW, "-"), np.float32).astype(float)
    if path.stem in MUSIC:
        frames = frames.reshape(-1, 2)
        loop = frames[offset_frames(path.stem):]
        steps = np.abs(np.diff(np.vstack([loop[-200:], loop[:200]]), axis=0)).max(axis=1)
        detail = (f"rms {db(rms(loop)):6.1f} dB  loop {len(loop) / RATE:.3f} s  "
                  f"seam step {steps[199]:.4f} (nearby {np.delete(steps, 199).max():.4f})")
    else:
        detail = f"loudest {db(loudest(frames)):6.1f} dB"
    return f"{path.stem:16} {len(frames) / RATE:6.3f} s  peak {db(peak(frames)):6.1f} dB  {detail}"


def main():
    for symbol in sys.argv[1:] or [*EFFECTS, "DummyBGM", *MUSIC]:
        if symbol in MUSIC:
            folder, frames = "music", render_music(symbol)
        elif symbol in EFFECTS:
            folder, frames = "effects", render_effect(symbol)
        elif symbol == "DummyBGM":
            folder, frames = "effects", np.zeros(RATE)
        else:
            sys.exit(f"no such sound: {symbol}")
        path = SOUNDS / folder / f"{symbol}.ogg"
        write_ogg(path, frames)
        print(measure(path))


if __name__ == "__main__":
    main()
