#!/usr/bin/env python3
"""Synthesises the game's sound effects into assets/audio.

Every sound is made here from sine waves, noise and envelopes, so the origin of
each file is this script. For each sound NAME it writes NAME.wav (16-bit mono
PCM, 22050 Hz) and NAME.clip.json with the clip's length in seconds, which is
what the platform's audio clips read. Run it again after changing a recipe:
the output is the same on every run (the noise generator is seeded).
"""

import json
import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
OUT = Path(__file__).resolve().parent.parent / "assets" / "audio"


def envelope(t, length, attack=0.005, release=0.05):
    """A linear attack and release over a sound of the given length."""
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


def tone(freq_at, length, volume=0.5, attack=0.005, release=0.05, harmonics=(1.0,)):
    """A tone whose frequency follows freq_at(t), with optional harmonics."""
    samples = []
    phase = 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        phase += 2.0 * math.pi * freq_at(t) / RATE
        value = sum(a * math.sin(phase * (k + 1)) for k, a in enumerate(harmonics)) / sum(harmonics)
        samples.append(value * volume * envelope(t, length, attack, release))
    return samples


def noise(length, volume, decay, seed, smoothing=0.0):
    """Noise fading exponentially; smoothing (0 to 1) darkens it."""
    rng = random.Random(seed)
    samples = []
    last = 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        last = smoothing * last + (1.0 - smoothing) * rng.uniform(-1.0, 1.0)
        samples.append(last * volume * math.exp(-t * decay) * envelope(t, length, 0.002, 0.03))
    return samples


def mix(*parts):
    out = [0.0] * max(len(p) for p in parts)
    for part in parts:
        for i, v in enumerate(part):
            out[i] += v
    return out


def sequence(notes, note_length, volume=0.4):
    """Notes (Hz) one after another, each a short tone with two harmonics."""
    out = []
    for freq in notes:
        out += tone(lambda t, f=freq: f, note_length, volume, release=note_length * 0.4, harmonics=(1.0, 0.3, 0.1))
    return out


def sounds():
    return {
        # A fast downward chirp: the rope gun fires.
        "hook_shot": mix(tone(lambda t: 1400 - 5000 * t, 0.18, 0.45), noise(0.18, 0.15, 25, 1)),
        # A short knock: the hook anchors.
        "hook_hit": mix(tone(lambda t: 180 - 300 * t, 0.12, 0.6, release=0.08), noise(0.12, 0.3, 40, 2, 0.6)),
        # A slow wavering groan: the rope pulls.
        "rope_pull": tone(lambda t: 90 + 25 * math.sin(2 * math.pi * 7 * t), 0.6, 0.4, attack=0.05,
                          release=0.2, harmonics=(1.0, 0.6, 0.4, 0.2)),
        # Dark rumbling noise: pieces break off.
        "crumble": noise(0.5, 0.6, 6, 3, 0.85),
        # A heavy thud with rubble: a large chunk lands.
        "crash": mix(tone(lambda t: 70 - 40 * t, 0.7, 0.7, release=0.4), noise(0.7, 0.5, 5, 4, 0.7)),
        # Two bright notes: a coin is picked up.
        "coin": sequence([988, 1319], 0.08, 0.35),
        # A rising arpeggio: an upgrade is bought.
        "purchase": sequence([523, 659, 784, 1047], 0.07, 0.35),
        # A major fanfare: the level is won.
        "win": sequence([523, 659, 784, 1047, 784, 1047], 0.12, 0.4),
        # A falling minor line: the level is lost.
        "lose": sequence([440, 415, 392, 311], 0.18, 0.4),
        # A tiny tick: a button is pressed.
        "click": tone(lambda t: 2200, 0.03, 0.35, attack=0.001, release=0.02),
    }


def write(name, samples):
    path = OUT / f"{name}.wav"
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))
    clip = OUT / f"{name}.clip.json"
    clip.write_text(json.dumps({"length": round(len(samples) / RATE, 4)}) + "\n")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, samples in sounds().items():
        write(name, samples)
        print(f"{name}: {len(samples) / RATE:.3f} s")


if __name__ == "__main__":
    main()
