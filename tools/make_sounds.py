#!/usr/bin/env python3
"""Synthesises the game's short sound effects into content/sounds/*.ogg (22.05 kHz, mono, Ogg Vorbis made
by Debian's encoder, oggenc from vorbis-tools: a tenth of the PCM's size in the web download).

The output is committed; run this again only to change a sound. Deterministic: the same script and encoder
give the same bytes (the stream serial number is fixed)."""
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sounds")


def env(t, dur, attack=0.005, release=0.08):
    if t < attack:
        return t / attack
    if t > dur - release:
        return max(0.0, (dur - t) / release)
    return 1.0


def tone(freqs, dur, shape="sine", vol=0.5, slide=0.0, decay=0.0):
    """A note (or chord) with an optional pitch slide (Hz per second) and exponential decay."""
    out = []
    phase = [0.0] * len(freqs)
    for i in range(int(dur * RATE)):
        t = i / RATE
        s = 0.0
        for k, f in enumerate(freqs):
            phase[k] += 2 * math.pi * max(20.0, f + slide * t) / RATE
            p = phase[k]
            if shape == "sine":
                s += math.sin(p)
            elif shape == "square":
                s += 0.6 if math.sin(p) >= 0 else -0.6
            elif shape == "tri":
                s += 2 / math.pi * math.asin(math.sin(p))
        s /= len(freqs)
        a = env(t, dur) * (math.exp(-decay * t) if decay else 1.0)
        out.append(s * a * vol)
    return out


def noise(dur, vol=0.5, decay=8.0, lowpass=0.2, seed=1):
    rnd = random.Random(seed)
    out, last = [], 0.0
    for i in range(int(dur * RATE)):
        t = i / RATE
        last += lowpass * (rnd.uniform(-1, 1) - last)
        out.append(last * vol * math.exp(-decay * t) * env(t, dur, 0.002, 0.05))
    return out


def seq(*parts, gap=0.0):
    out = []
    for p in parts:
        out += p + [0.0] * int(gap * RATE)
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


QUALITY = "2"  # oggenc's scale: clean for short synthesised effects at about 50 kbit/s


def write(name, samples, work):
    os.makedirs(OUT, exist_ok=True)
    peak = max(1e-6, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak)
    wav = os.path.join(work, name + ".wav")
    with wave.open(wav, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(s * scale * 32767)) for s in samples))
    subprocess.run(["oggenc", "--quiet", "--quality", QUALITY, "--serial", "1", "--output",
                    os.path.join(OUT, name + ".ogg"), wav], check=True)


SOUNDS = {
    "positive_gate_sound": lambda: seq(tone([660], 0.07, "tri"), tone([880], 0.07, "tri"), tone([1320], 0.16, "tri", decay=6)),
    "negative_gate_sound": lambda: seq(tone([330], 0.12, "square", 0.35), tone([220], 0.25, "square", 0.35, slide=-120)),
    "key_item_collect_sound_GOOD": lambda: seq(tone([784, 1175], 0.08, "sine"), tone([1047, 1568], 0.22, "sine", decay=7)),
    "key_item_collect_sound_BAD": lambda: tone([300], 0.3, "square", 0.3, slide=-400),
    "level_win_sound": lambda: seq(tone([523], 0.11, "tri"), tone([659], 0.11, "tri"), tone([784], 0.11, "tri"),
                                   tone([1047, 1319, 1568], 0.5, "tri", decay=3)),
    "level_failed_sound": lambda: seq(tone([392], 0.2, "tri"), tone([370], 0.2, "tri"),
                                      tone([349, 262], 0.55, "tri", slide=-60, decay=2)),
    "water_splash_sound": lambda: mix(noise(0.45, 0.8, decay=7, lowpass=0.5, seed=3), tone([180], 0.2, "sine", 0.3, slide=-300)),
    "physical_button_pressed_sound": lambda: mix(tone([1200], 0.04, "square", 0.3), noise(0.05, 0.4, 40, 0.7, 5)),
    "exclamation_alert_sound": lambda: seq(tone([988], 0.09, "square", 0.35), tone([988], 0.12, "square", 0.35), gap=0.04),
    "chest_key_collected_sound": lambda: seq(tone([1319], 0.06, "sine"), tone([1760], 0.06, "sine"),
                                             tone([2093, 2637], 0.3, "sine", decay=8)),
    "bomb_explosion_sound": lambda: mix(noise(0.8, 1.0, decay=4, lowpass=0.08, seed=7), tone([90], 0.5, "sine", 0.6, slide=-120, decay=5)),
    "coin_sound": lambda: seq(tone([1976], 0.05, "square", 0.25), tone([2637], 0.18, "square", 0.25, decay=10)),
    "ui_tap_sound": lambda: tone([880], 0.05, "sine", 0.4, decay=30),
    "jump_sound": lambda: tone([420], 0.22, "tri", 0.45, slide=520, decay=4),
    "camera_sound_effect": lambda: mix(noise(0.12, 0.7, 30, 0.9, 11), tone([2400], 0.03, "square", 0.2)),
}

if __name__ == "__main__":
    if not shutil.which("oggenc"):
        sys.exit("make_sounds: oggenc is missing (Debian package vorbis-tools; tools/setup.sh installs it)")
    with tempfile.TemporaryDirectory() as work:
        for name, make in sorted(SOUNDS.items()):
            write(name, make(), work)
    print("wrote %d sounds to %s" % (len(SOUNDS), os.path.normpath(OUT)))
