# The two characters' voices: the boss's lines and grunts, the farmer's grunts.
# espeak-ng speaks, sox makes the character: the boss deep, rough and close,
# the farmer older, reedy and outdoors. Sourced by tools/make-sounds.

BOSS_LINES=(
    ""
    "Thirty seconds till the gas flows!"
    "Twenty seconds till the gas flows!"
    "Fifteen seconds left!"
    "Ten seconds till the gas!"
    "Five seconds! Hurry!"
    "Here comes the gas!"
    "Fix that pipe!"
    "Add more pipe! We're losing gas!"
)

# Grunts by threat level, two per level (variants 1-2 are level 0, 3-4 level 1...).
BOSS_GRUNTS=(
    ""
    "Hmm."
    "Hm, hm."
    "Ugh."
    "Tut, tut."
    "Argh!"
    "Oh, come on!"
    "Are you trying to ruin me?"
    "Argh! My budget!"
)

FARMER_GRUNTS=(
    ""
    "Hm?"
    "Huh."
    "Hey!"
    "Now hold on."
    "Hey, watch it!"
    "Argh!"
    "That does it!"
    "Get off my land!"
)

# speak FILE VOICE PITCH SPEED TEXT : espeak-ng, with the silence at both ends cut.
speak() {
    local out=$1 voice=$2 pitch=$3 speed=$4 text=$5
    espeak-ng -v "$voice" -p "$pitch" -s "$speed" -a 120 -w "$out.raw.wav" "$text"
    fx "$out.raw.wav" "$out" gain -10 silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
}

# The boss: a slowed-down, lowered voice with grit in it, close to the mic.
boss_voice() { # TEXT OUT [ANGER 0-3]
    local anger=${3:-0}
    speak "$WORK/b.wav" en-us+m1 $((28 + anger * 6)) $((160 + anger * 10)) "$1"
    fx "$WORK/b.wav" "$2" speed 0.9 rate "$VOICE_RATE" highpass 70 equalizer 180 1q 4 gain -4 \
        overdrive $((6 + anger * 3)) 10 lowpass 6000 equalizer 3000 1q 2 \
        compand 0.01,0.2 -60,-60,-30,-18,0,-8 -4 -20 0.05 reverb 12 50 20
}

# The farmer: an older, reedy voice, a little of the open air around it.
farmer_voice() { # TEXT OUT [ANGER 0-3]
    local anger=${3:-0}
    speak "$WORK/f.wav" en-us+grandpa $((50 + anger * 8)) $((150 + anger * 12)) "$1"
    fx "$WORK/f.wav" "$2" speed 1.04 rate "$VOICE_RATE" highpass 110 equalizer 2200 1q 3 gain -4 \
        overdrive $((2 + anger * 2)) 5 compand 0.01,0.2 -60,-60,-30,-18,0,-8 -4 -20 0.05 reverb 25 50 60
}

fx_bossLine() { boss_voice "${BOSS_LINES[$1]}" "$2" 1; }
fx_bossGrunt() { boss_voice "${BOSS_GRUNTS[$1]}" "$2" $((($1 - 1) / 2)); }
fx_farmerGrunt() { farmer_voice "${FARMER_GRUNTS[$1]}" "$2" $((($1 - 1) / 2)); }
