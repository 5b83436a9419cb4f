#!/usr/bin/env bash
# Remakes the game's sound effects under assets/sounds with sox.
# Every effect is 22050 Hz, mono, 16-bit WAV (the music 8000 Hz). sox runs in repeatable
# mode (-R) and without dither (-D), so the same sox version writes the same bytes on every run.
#
#   tools/make_sounds.sh            writes into assets/sounds next to this script's project
#   tools/make_sounds.sh OUT_DIR    writes into OUT_DIR instead
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:-$here/../assets/sounds}"
mkdir -p "$out/BGM"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# sox with the common output format; synthesis starts from the null input.
fmt=(-r 22050 -c 1 -b 16 -e signed-integer)
synth() { local file="$1"; shift; sox -R -D -r 22050 -n "${fmt[@]}" "$file" "$@"; }
mix()   { local file="$1"; shift; sox -R -D -m "$@" "${fmt[@]}" "$file"; }
join()  { local file="$1"; shift; sox -R -D "$@" "${fmt[@]}" "$file"; }
# Final touch for every clip: level it to the given peak in dBFS.
finish() { local src="$1" dst="$2" peak="$3"; sox -R -D "$src" "${fmt[@]}" "$dst" gain -n "$peak"; }

# slide: a wooden tock, two damped partials over a short filtered knock.
synth "$work/tock_body.wav" synth 0.09 sine 640 sine 1290 fade l 0.002 0.09 0.085 remix -
synth "$work/tock_knock.wav" synth 0.02 brownnoise gain -6 lowpass 1800 fade l 0.001 0.02 0.018 pad 0 0.07
mix "$work/slide.wav" -v 0.8 "$work/tock_body.wav" -v 0.6 "$work/tock_knock.wav"
finish "$work/slide.wav" "$out/slide.wav" -4

# BGM/rotateSound: a ratchet, three quick clicks that climb a little.
i=0
for f in 2100 2300 2500; do
  synth "$work/click_ping_$i.wav" synth 0.03 sine "$f" fade l 0.001 0.03 0.028
  synth "$work/click_tick_$i.wav" synth 0.006 whitenoise gain -6 highpass 2500 fade l 0 0.006 0.005 pad 0 0.024
  mix "$work/click_$i.wav" -v 0.4 "$work/click_ping_$i.wav" -v 0.55 "$work/click_tick_$i.wav"
  synth "$work/gap_$i.wav" trim 0 0.018
  i=$((i + 1))
done
join "$work/ratchet.wav" "$work/click_0.wav" "$work/gap_0.wav" "$work/click_1.wav" "$work/gap_1.wav" "$work/click_2.wav"
finish "$work/ratchet.wav" "$out/BGM/rotateSound.wav" -6

# bump: a rubbery thud, a low tone that sags in pitch.
synth "$work/bump.wav" synth 0.12 sine 210-85 gain -3 fade q 0.004 0.12 0.1 lowpass 900
finish "$work/bump.wav" "$out/bump.wav" -5

# pop: the roll button, an upward blip with a soft click on the front.
synth "$work/pop_tone.wav" synth 0.07 sine 380-1250 fade q 0.002 0.07 0.05
synth "$work/pop_click.wav" synth 0.008 pinknoise gain -6 lowpass 3000 fade l 0 0.008 0.007 pad 0 0.062
mix "$work/pop.wav" -v 0.9 "$work/pop_tone.wav" -v 0.4 "$work/pop_click.wav"
finish "$work/pop.wav" "$out/pop.wav" -4

# ng: a lost try, two soft notes stepping down a minor third, the second one sagging.
synth "$work/ng_1.wav" synth 0.36 triangle 392 fade q 0.01 0.36 0.12 lowpass 2000
synth "$work/ng_2.wav" synth 0.46 triangle 330-311 fade q 0.01 0.46 0.3 lowpass 1800
join "$work/ng.wav" "$work/ng_1.wav" "$work/ng_2.wav"
finish "$work/ng.wav" "$out/ng.wav" -6

# chime: the donut in the basket, a bright bell of three partials ringing out.
synth "$work/chime.wav" synth 0.6 sine 1318.5 sine 1975.5 sine 2637 fade l 0.002 0.6 0.58 remix -
finish "$work/chime.wav" "$out/chime.wav" -5

# fanfare: the final screen, a quick major arpeggio up to a held top note.
n=0
for note in "0.11 523.25" "0.11 659.25" "0.11 783.99" "0.45 1046.5"; do
  set -- $note
  synth "$work/fan_$n.wav" synth "$1" square "$2" square "$(awk -v f="$2" 'BEGIN { print f * 2.005 }')" remix - \
    gain -6 lowpass 2600 fade q 0.005 "$1" "$(awk -v d="$1" 'BEGIN { print d * 0.4 }')"
  n=$((n + 1))
done
join "$work/fanfare.wav" "$work/fan_0.wav" "$work/fan_1.wav" "$work/fan_2.wav" "$work/fan_3.wav"
finish "$work/fanfare.wav" "$out/fanfare.wav" -7

# refuse: a tap that does nothing, two muted low knocks, quieter than a slide.
for k in 0 1; do
  synth "$work/refuse_$k.wav" synth 0.07 sine 196-165 sine 392-330 remix - lowpass 700 fade q 0.003 0.07 0.055
done
synth "$work/refuse_gap.wav" trim 0 0.035
join "$work/refuse.wav" "$work/refuse_0.wav" "$work/refuse_gap.wav" "$work/refuse_1.wav"
finish "$work/refuse.wav" "$out/refuse.wav" -14

# roll: the donut rolling on wood, a soft low rumble the game replays with the speed.
synth "$work/roll.wav" synth 0.4 brownnoise lowpass 380 tremolo 11 40 fade q 0.04 0.4 0.06
finish "$work/roll.wav" "$out/roll.wav" -16
# ...and a lower and a higher one, so the rumble's pitch can follow the donut's speed.
sox -R -D "$work/roll.wav" "${fmt[@]}" "$work/roll_low.wav" speed 0.8 rate 22050
finish "$work/roll_low.wav" "$out/roll_low.wav" -17
sox -R -D "$work/roll.wav" "${fmt[@]}" "$work/roll_high.wav" speed 1.3 rate 22050
finish "$work/roll_high.wav" "$out/roll_high.wav" -15

# land: the donut dropping into the basket, a soft woven thump under a little rustle.
synth "$work/land_thump.wav" synth 0.14 sine 150-70 fade q 0.003 0.14 0.11 lowpass 600
synth "$work/land_rustle.wav" synth 0.1 pinknoise gain -8 bandpass 2200 1.5q fade q 0.004 0.1 0.08 pad 0 0.04
mix "$work/land.wav" -v 0.9 "$work/land_thump.wav" -v 0.35 "$work/land_rustle.wav"
finish "$work/land.wav" "$out/land.wav" -8

# warp: the donut through a gate, a shimmering sweep up and a faint echo of it.
synth "$work/warp_sweep.wav" synth 0.32 sine 320-1500 sine 480-2250 remix - tremolo 22 55 fade q 0.01 0.32 0.14
synth "$work/warp_echo.wav" synth 0.2 sine 640-1800 remix - tremolo 22 55 fade q 0.01 0.2 0.12 pad 0.12 0
mix "$work/warp.wav" -v 0.6 "$work/warp_sweep.wav" -v 0.22 "$work/warp_echo.wav"
finish "$work/warp.wav" "$out/warp.wav" -7

# black_hole: the donut swallowed, a low tone spiralling down under a dark rumble.
synth "$work/hole_swirl.wav" synth 0.6 sine 620-70 tremolo 9 65 fade q 0.01 0.6 0.3 lowpass 1400
synth "$work/hole_rumble.wav" synth 0.6 brownnoise gain -6 lowpass 260 fade q 0.05 0.6 0.35
mix "$work/black_hole.wav" -v 0.55 "$work/hole_swirl.wav" -v 0.35 "$work/hole_rumble.wav"
finish "$work/black_hole.wav" "$out/black_hole.wav" -6

# star: the stars of a win, three quick bell twinkles climbing.
k=0
for f in 1568 1976 2349; do
  synth "$work/star_$k.wav" synth 0.16 sine "$f" sine "$(awk -v f="$f" 'BEGIN { print f * 2 }')" remix - fade l 0.002 0.16 0.15
  synth "$work/star_gap_$k.wav" trim 0 0.03
  k=$((k + 1))
done
join "$work/star.wav" "$work/star_0.wav" "$work/star_gap_0.wav" "$work/star_1.wav" "$work/star_gap_1.wav" "$work/star_2.wav"
finish "$work/star.wav" "$out/star.wav" -8

# life_lost: a donut leaving the lives row, a soft puff that drops away.
synth "$work/life_tone.wav" synth 0.22 triangle 523-262 fade q 0.005 0.22 0.16 lowpass 1600
synth "$work/life_puff.wav" synth 0.1 pinknoise gain -8 lowpass 1200 fade q 0.004 0.1 0.08 pad 0 0.12
mix "$work/life_lost.wav" -v 0.8 "$work/life_tone.wav" -v 0.35 "$work/life_puff.wav"
finish "$work/life_lost.wav" "$out/life_lost.wav" -9

# music: a calm 16 s pad (C major over a low C) that swells twice, made to loop: every tone
# and the swell complete whole cycles in the clip (frequencies in sixteenths of a hertz), so
# the last sample runs into the first without a click. Kept quiet: the effects lie on top.
# Its highest tone is 392 Hz, so 8000 samples a second carry it whole at a third of the
# effects' size: a song is most of what a phone downloads of the sounds.
music_fmt=(-r 8000 -c 1 -b 16 -e signed-integer)
sox -R -D -r 8000 -n "${music_fmt[@]}" "$work/pad.wav" synth 16 sine 130.8125 sine 261.625 sine 329.625 sine 392 remix - tremolo 0.125 40
sox -R -D "$work/pad.wav" "${music_fmt[@]}" "$out/music.wav" gain -n -18

echo "sounds written to $out"
