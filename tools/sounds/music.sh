# The music engine: instruments made with sox, a pattern language that turns a
# world's chords and rhythms into notes, and the renderer that places the
# notes, mixes the tracks of a layer in stereo and makes it loop. The score
# itself is in score.sh. Sourced by tools/make-sounds.
#
# Time is counted in samples at 44.1 kHz. A world's beat is a whole number of
# mp3 frames (1152 samples), so every bar, loop and intro is one too and the
# decoded loops of a world come out with exactly equal lengths.

MR=$FX_RATE
MP3_FRAME=1152

# --- instruments -------------------------------------------------------------
# ins_NAME OUT HZ SECONDS VELOCITY : one note, mono. The note may ring on past
# SECONDS; the renderer keeps the tail and the loop wraps it round.

vel_db() { awk -v v="$1" 'BEGIN { printf "%.2f", 20 * log(v) / log(10) }'; }
calc() { awk "BEGIN { printf \"%.4f\", $1 }"; }

# A held tone of sines "RATIO:DB ...", with attack, release and optional
# tremolo "SPEED DEPTH".
held() { # OUT HZ SECONDS VEL ATTACK RELEASE "PARTIALS" [TREMOLO...]
    local out=$1 hz=$2 dur=$3 vel=$4 att=$5 rel=$6 spec=$7; shift 7
    local total parts=() p ratio db i=0
    total=$(calc "$dur + $rel")
    for p in $spec; do
        IFS=: read -r ratio db <<<"$p"
        i=$((i + 1))
        gen $MR "$out.$i.wav" synth "$total" sine "$(calc "$hz * $ratio")" gain -6 gain "$db"
        parts+=("$out.$i.wav")
    done
    mix "$out.m.wav" "${parts[@]}"
    local trem=()
    (($#)) && trem=(tremolo "$@")
    fx "$out.m.wav" "$out" "${trem[@]}" fade q "$att" "$total" "$rel" gain "$(vel_db "$vel")"
    rm -f "$out".*.wav
}

ins_pad() { # warm detuned saws, slow to swell
    local att
    att=$(calc "($3 > 1.6) ? 0.6 : $3 * 0.35")
    gen $MR "$1.s.wav" synth "$(calc "$3 + 0.9")" sawtooth "$2" sawtooth mix "$(calc "$2 * 1.006")" \
        sawtooth mix "$(calc "$2 * 0.997")" gain -20 lowpass "$(calc "900 + $2 * 1.5")" lowpass 2500
    fx "$1.s.wav" "$1" fade q "$att" "$(calc "$3 + 0.9")" 0.9 gain "$(vel_db "$4")"
    rm -f "$1.s.wav"
}

ins_epiano() { # a soft electric piano: bell-like attack, warm body
    local d
    d=$(calc "($3 + 1.8 > 3.5) ? 3.5 : $3 + 1.8")
    partials "$1.p.wav" "$2" "1:0:$d 2:-13:$(calc "$d * 0.6") 3:-24:$(calc "$d * 0.3") 7.1:-30:0.06"
    fx "$1.p.wav" "$1" fade t 0 "$(calc "$3 + 0.25")" 0.25 gain "$(vel_db "$4")"
    rm -f "$1.p.wav"
}

ins_bell() { # a celesta, for twinkles
    partials "$1.p.wav" "$2" "1:0:3 2.76:-14:1 5.4:-22:0.4 8.93:-30:0.15"
    fx "$1.p.wav" "$1" gain "$(vel_db "$4")"
    rm -f "$1.p.wav"
}

ins_kalimba() { # thumb piano: a round tone and a bright tine
    partials "$1.p.wav" "$2" "1:0:1.8 2:-20:0.5 5.9:-18:0.1"
    fx "$1.p.wav" "$1" gain "$(vel_db "$4")"
    rm -f "$1.p.wav"
}

ins_harp() { # plucked string, long and soft
    gen $MR "$1.s.wav" synth 2.2 pluck "$2" gain -6 lowpass 3500 fade l 0 2.2 2.2
    fx "$1.s.wav" "$1" gain "$(vel_db "$4")"
    rm -f "$1.s.wav"
}

ins_guitar() { # an acoustic guitar string, cut to the note
    local d
    local ring
    d=$(calc "$3 + 0.3")
    ring=$(calc "($d > 1.6) ? $d + 0.4 : 2")
    gen $MR "$1.s.wav" synth "$ring" pluck "$2" gain -6 lowpass 3000 equalizer 200 1q 2 fade l 0 "$ring" "$ring" \
        trim 0 "$d" fade t 0 "$d" 0.2
    fx "$1.s.wav" "$1" gain "$(vel_db "$4")"
    rm -f "$1.s.wav"
}

ins_banjo() { # a bright, short twang
    gen $MR "$1.s.wav" synth 0.7 pluck "$2" gain -6 highpass 250 equalizer 2500 1q 5 fade l 0 0.7 0.7
    fx "$1.s.wav" "$1" gain "$(vel_db "$4")"
    rm -f "$1.s.wav"
}

ins_pizz() { # pizzicato strings
    gen $MR "$1.s.wav" synth 0.5 pluck "$2" gain -6 lowpass 2500 fade l 0 0.5 0.5
    fx "$1.s.wav" "$1" gain "$(vel_db "$4")"
    rm -f "$1.s.wav"
}

ins_flute() { # breathy sines with a little flutter
    held "$1.h.wav" "$2" "$3" 1 0.07 0.18 "1:0 2:-14 3:-24" 5.5 8
    noise "$1.n.wav" "$(calc "$3 + 0.18")" pinknoise 300 gain -10 bandpass "$2" 4q fade q 0.05 "$(calc "$3 + 0.18")" 0.15 gain -12
    mix "$1.m.wav" "$1.h.wav" "$1.n.wav"
    fx "$1.m.wav" "$1" gain "$(vel_db "$4")"
    rm -f "$1".?.wav
}

ins_strings() { # a string section, bowed
    gen $MR "$1.s.wav" synth "$(calc "$3 + 0.4")" sawtooth "$2" sawtooth mix "$(calc "$2 * 1.005")" \
        gain -20 lowpass 2800 lowpass 4000 tremolo 5.5 6
    fx "$1.s.wav" "$1" fade q 0.18 "$(calc "$3 + 0.4")" 0.4 gain "$(vel_db "$4")"
    rm -f "$1.s.wav"
}

ins_tremolo() { # strings bowed fast and nervous
    gen $MR "$1.s.wav" synth "$(calc "$3 + 0.3")" sawtooth "$2" sawtooth mix "$(calc "$2 * 1.004")" \
        gain -20 lowpass 3000 tremolo 12 85
    fx "$1.s.wav" "$1" fade q 0.05 "$(calc "$3 + 0.3")" 0.3 gain "$(vel_db "$4")"
    rm -f "$1.s.wav"
}

ins_fiddle() { # a fiddle: a nasal saw that sings
    gen $MR "$1.s.wav" synth "$(calc "$3 + 0.15")" sawtooth "$2" sawtooth mix "$(calc "$2 * 1.003")" \
        gain -20 bandpass 1600 0.6q lowpass 5000 tremolo 6 12
    fx "$1.s.wav" "$1" fade q 0.05 "$(calc "$3 + 0.15")" 0.15 gain "$(vel_db "$4")"
    rm -f "$1.s.wav"
}

ins_organ() { # drawbar organ with a slow wobble
    held "$1" "$2" "$3" "$4" 0.01 0.08 "1:0 2:-4 3:-10 4:-14 6:-22" 6.5 12
}

ins_brass() { # a brass stab
    gen $MR "$1.s.wav" synth "$(calc "$3 + 0.15")" sawtooth "$2" square mix "$(calc "$2 * 1.003")" \
        gain -22 lowpass 1800 lowpass 3000
    fx "$1.s.wav" "$1" fade h 0.03 "$(calc "$3 + 0.15")" 0.15 gain "$(vel_db "$4")"
    rm -f "$1.s.wav"
}

ins_bass() { # a round bass, plucked
    local d
    local ring
    d=$(calc "$3 + 0.08")
    ring=$(calc "($d > 1.5) ? $d + 0.5 : 2")
    gen $MR "$1.s.wav" synth "$ring" triangle "$2" sine mix "$2" gain -8 lowpass 700 fade h 0.004 "$ring" 0 \
        fade l 0 "$ring" "$ring" trim 0 "$d" fade t 0 "$d" 0.06
    fx "$1.s.wav" "$1" gain "$(vel_db "$4")"
    rm -f "$1.s.wav"
}

ins_synth() { # a bright square lead for the tense arpeggios
    gen $MR "$1.s.wav" synth "$(calc "$3 + 0.1")" square "$2" sawtooth mix "$(calc "$2 * 2.002")" gain -24 lowpass 3500
    fx "$1.s.wav" "$1" fade h 0.004 "$(calc "$3 + 0.1")" 0.1 gain "$(vel_db "$4")"
    rm -f "$1.s.wav"
}

# Drums: the note number picks nothing; the pitch is their own.
ins_kick() {
    sweep "$1.a.wav" 0.32 sine 150 42 0.32
    click "$1.b.wav" 400 3000
    mix "$1.m.wav" "$1.a.wav" "$1.b.wav"
    fx "$1.m.wav" "$1" gain "$(vel_db "$4")"
    rm -f "$1".?.wav
}
ins_snare() {
    noise "$1.a.wav" 0.2 whitenoise 401 gain -8 highpass 300 bandpass 3500 0.5q fade h 0.001 0.2 0 fade l 0 0.2 0.2
    sweep "$1.b.wav" 0.1 sine 210 170 0.1 gain -6
    mix "$1.m.wav" "$1.a.wav" "$1.b.wav"
    fx "$1.m.wav" "$1" gain "$(vel_db "$4")"
    rm -f "$1".?.wav
}
ins_brush() {
    noise "$1.a.wav" 0.22 pinknoise 402 gain -6 bandpass 3800 0.8q fade q 0.02 0.22 0.18
    fx "$1.a.wav" "$1" gain "$(vel_db "$4")"
    rm -f "$1.a.wav"
}
ins_hat() {
    noise "$1.a.wav" 0.05 whitenoise 403 gain -8 highpass 7000 fade h 0.001 0.05 0 fade l 0 0.05 0.05
    fx "$1.a.wav" "$1" gain "$(vel_db "$4")"
    rm -f "$1.a.wav"
}
ins_openhat() {
    noise "$1.a.wav" 0.3 whitenoise 404 gain -8 highpass 6000 fade h 0.001 0.3 0 fade l 0 0.3 0.3
    fx "$1.a.wav" "$1" gain "$(vel_db "$4")"
    rm -f "$1.a.wav"
}
ins_shaker() {
    noise "$1.a.wav" 0.09 whitenoise 405 gain -8 bandpass 6500 1q fade q 0.035 0.09 0.05
    fx "$1.a.wav" "$1" gain "$(vel_db "$4")"
    rm -f "$1.a.wav"
}
ins_tom() { # pitched by the note
    sweep "$1.a.wav" 0.45 sine "$2" "$(calc "$2 * 0.7")" 0.45
    noise "$1.b.wav" 0.06 pinknoise 406 gain -10 bandpass "$(calc "$2 * 4")" 1q fade h 0 0.06 0.05
    mix "$1.m.wav" "$1.a.wav" "$1.b.wav"
    fx "$1.m.wav" "$1" gain "$(vel_db "$4")"
    rm -f "$1".?.wav
}
ins_framedrum() { # a hand drum, deep and soft
    sweep "$1.a.wav" 0.6 sine 105 72 0.6
    noise "$1.b.wav" 0.08 pinknoise 407 gain -8 bandpass 500 1q fade q 0.005 0.08 0.07
    mix "$1.m.wav" "$1.a.wav" "$1.b.wav"
    fx "$1.m.wav" "$1" gain "$(vel_db "$4")"
    rm -f "$1".?.wav
}
ins_rim() {
    partials "$1.a.wav" 1750 "1:0:0.05 2.3:-8:0.03"
    click "$1.b.wav" 408 6000
    mix "$1.m.wav" "$1.a.wav" "$1.b.wav"
    fx "$1.m.wav" "$1" gain "$(vel_db "$4")"
    rm -f "$1".?.wav
}
ins_clap() {
    noise "$1.a.wav" 0.012 whitenoise 409 gain -6 bandpass 1400 1q
    noise "$1.b.wav" 0.16 whitenoise 410 gain -6 bandpass 1300 1q fade h 0 0.16 0 fade l 0 0.16 0.16
    arrange "$1.m.wav" "$1.a.wav@0 $1.a.wav@0.011 $1.b.wav@0.022"
    fx "$1.m.wav" "$1" gain "$(vel_db "$4")"
    rm -f "$1".?.wav
}
ins_tambourine() {
    noise "$1.a.wav" 0.16 whitenoise 411 gain -8 bandpass 8000 1.5q fade h 0.002 0.16 0 fade l 0 0.16 0.16
    partials "$1.b.wav" 5200 "1:-6:0.12 1.41:-8:0.1 2.07:-10:0.08"
    mix "$1.m.wav" "$1.a.wav" "$1.b.wav"
    fx "$1.m.wav" "$1" gain "$(vel_db "$4")"
    rm -f "$1".?.wav
}
ins_timpani() { # pitched by the note
    partials "$1.a.wav" "$2" "1:0:2.5 1.5:-8:1.4 1.98:-12:1"
    noise "$1.b.wav" 0.1 pinknoise 412 gain -10 lowpass 600 fade h 0 0.1 0.09
    mix "$1.m.wav" "$1.a.wav" "$1.b.wav"
    fx "$1.m.wav" "$1" gain "$(vel_db "$4")"
    rm -f "$1".?.wav
}
ins_cymbal() { # a soft swell into a crash, or a crash alone (short notes)
    noise "$1.a.wav" 2 whitenoise 413 gain -10 highpass 4000 fade h 0.002 2 0 fade l 0 2 2
    fx "$1.a.wav" "$1" gain "$(vel_db "$4")"
    rm -f "$1.a.wav"
}

ins_swell() { # a cymbal played backwards: a rush that peaks at the note's end
    noise "$1.a.wav" "$3" whitenoise 414 gain -10 highpass 3000 fade l 0 "$3" "$3" reverse fade t 0 "$3" 0.005
    fx "$1.a.wav" "$1" gain "$(vel_db "$4")"
    rm -f "$1.a.wav"
}

# Nature and town sounds for the ambiences (the note picks a variant).
ins_bird() { # a songbird's short phrase of chirps
    local n=$(( ${2%.*} % 3 )) spec="" i f t
    for i in 0 1 2 3; do
        f=$((3000 + (n * 700 + i * 450) % 1800))
        gen $MR "$1.c$i.wav" synth 0.07 sine "$f/$((f + 900 - i * 300))" gain -6 fade h 0.01 0.07 0.04
        t=$(calc "$i * (0.09 + $n * 0.02)")
        spec+=" $1.c$i.wav@$t"
    done
    arrange "$1.m.wav" "$spec"
    fx "$1.m.wav" "$1" gain "$(vel_db "$4")"
    rm -f "$1".*.wav
}
ins_cricket() { # a cricket's trill
    gen $MR "$1.a.wav" synth 0.5 sine "$((4200 + ${2%.*} % 400))" gain -6 tremolo 38 100 fade q 0.05 0.5 0.15
    fx "$1.a.wav" "$1" gain "$(vel_db "$4")"
    rm -f "$1.a.wav"
}

# --- the pattern language ----------------------------------------------------
# A world sets BEAT (samples), BAR (beats), BARS, CHORDS (one "m m m" of MIDI
# notes per bar) and STEP (steps per beat). Generators print note events
# "START_SAMPLE SECONDS MIDI VELOCITY" to standard output.

chords_arg() { local IFS=';'; echo "${CHORDS[*]}"; }

# pattern RHYTHM PICK OCTAVE LENGTH [VEL] : one character per step, bars
# separated by "|" (cycling): x a note, X an accent, - holds the last note on,
# . a rest. PICK chooses from the bar's chord: "all", "root", or chord tone
# indices "0 2 1 3" used in turn (an index past the chord goes an octave up).
# LENGTH is in steps (0: until the next note).
pattern() {
    awk -v rhythm="$1" -v pick="$2" -v oct="$3" -v len="$4" -v vel="${5:-0.8}" \
        -v beat="$BEAT" -v bar="$BAR" -v bars="$BARS" -v step="$STEP" -v chords="$(chords_arg)" -v rate=$MR '
    BEGIN {
        nb = split(rhythm, rb, "|"); nc = split(chords, ch, ";"); np = split(pick, pk, " ")
        ss = beat / step; per = bar * step; k = 0
        for (b = 0; b < bars; b++) {
            r = rb[b % nb + 1]; n = split(ch[b % nc + 1], notes, " ")
            for (i = 0; i < per; i++) {
                c = substr(r, i % length(r) + 1, 1)
                if (c != "x" && c != "X") continue
                hold = 1
                while (i + hold < per && substr(r, (i + hold) % length(r) + 1, 1) == "-") hold++
                l = len > 0 ? len : hold
                v = (c == "X") ? vel * 1.25 : vel; if (v > 1) v = 1
                t = (b * per + i) * ss; d = l * ss / rate
                if (pk[1] == "all") { for (j = 1; j <= n; j++) printf "%d %.4f %d %.3f\n", t, d, notes[j] + 12 * oct, v * 0.8 }
                else if (pk[1] == "strum") { # a strum: low to high, a few ms apart
                    for (j = 1; j <= n; j++) printf "%d %.4f %d %.3f\n", t + (j - 1) * 0.011 * rate, d, notes[j] + 12 * oct, v * (0.75 + 0.05 * j) }
                else if (pk[1] == "root") printf "%d %.4f %d %.3f\n", t, d, notes[1] + 12 * oct, v
                else {
                    idx = pk[k % np + 1]; k++
                    up = int(idx / n); printf "%d %.4f %d %.3f\n", t, d, notes[idx % n + 1] + 12 * (oct + up), v
                }
            }
        }
    }'
}

# melody "BEAT:LENGTH:NOTE[:VEL] ..." : notes by beat (fractions allowed),
# NOTE a MIDI number or a name such as E5, F#4, Bb3.
melody() {
    local item b l n v
    for item in $1; do
        IFS=: read -r b l n v <<<"$item"
        [[ $n =~ ^[0-9]+$ ]] || n=$(note_midi "$n")
        awk -v b="$b" -v l="$l" -v n="$n" -v v="${v:-0.8}" -v beat="$BEAT" -v rate=$MR \
            'BEGIN { printf "%d %.4f %d %.3f\n", b * beat, l * beat / rate, n, v }'
    done
}

# scatter COUNT "MIDI..." VEL SEED : notes at free times through the loop, off
# the beat grid, each a pitch of the list, for the beatless ambiences.
scatter() {
    awk -v count="$1" -v notes="$2" -v vel="$3" -v seed="$4" -v total="$((BEAT * BAR * BARS))" '
    BEGIN { srand(seed); n = split(notes, list, " "); for (i = 0; i < count; i++) {
        t = int((i + 0.15 + rand() * 0.7) * total / count)
        printf "%d %.4f %d %.3f\n", t, 0.5, list[int(rand() * n) + 1], vel * (0.6 + rand() * 0.4) } }'
}

note_midi() {
    awk -v n="$1" 'BEGIN {
        split("C C# D D# E F F# G G# A A# B", names, " ")
        for (i = 1; i <= 12; i++) idx[names[i]] = i - 1
        idx["Db"] = 1; idx["Eb"] = 3; idx["Gb"] = 6; idx["Ab"] = 8; idx["Bb"] = 10
        pc = substr(n, 1, length(n) - 1); oct = substr(n, length(n)) + 0
        print (oct + 1) * 12 + idx[pc] }'
}

# chord NAME... : MIDI notes of note names, for CHORDS.
chord() {
    local n out=()
    for n in "$@"; do out+=("$(note_midi "$n")"); done
    echo "${out[*]}"
}

# --- the renderer --------------------------------------------------------------

# render_track INSTRUMENT EVENTS OUT : every note of the events file, each
# made once per pitch, length and velocity, placed and mixed (mono).
render_track() {
    local ins=$1 events=$2 out=$3 start secs midi vel hz key inputs=()
    mkdir -p "$WORK/notes"
    while read -r start secs midi vel; do
        [[ -z $start ]] && continue
        key="$ins-$midi-$secs-$vel"
        if [[ ! -f $WORK/notes/$key.wav ]]; then
            hz=$(awk -v m="$midi" 'BEGIN { printf "%.3f", 440 * 2 ^ ((m - 69) / 12) }')
            "ins_$ins" "$WORK/notes/$key.wav" "$hz" "$secs" "$vel"
        fi
        inputs+=("$(place "$WORK/notes/$key.wav" "${start}s")")
    done <"$events"
    if ((${#inputs[@]} == 0)); then
        silence $MR "$out" 0.1
    elif ((${#inputs[@]} == 1)); then
        inputs+=("|sox -q -n -r $MR -c 1 -p trim 0 0.1")
        mix "$out" "${inputs[@]}"
    else
        mix "$out" "${inputs[@]}"
    fi
}

# A layer is a list of tracks: "INSTRUMENT LEVEL_DB PAN GENERATOR ARGS...",
# PAN from -1 (left) to 1 (right). Each track is rendered, set to its level
# (peak dB), panned, and the layer mixed with a shared room.
#   render_layer OUT SAMPLES MODE REVERB TRACK...
# MODE "loop" wraps the tails round a loop of SAMPLES; "once" cuts at SAMPLES
# with a short fade (the build intros and the tunes).
render_layer() {
    local out=$1 len=$2 mode=$3 room=$4; shift 4
    local t=0 spec ins level pan gen stereo=()
    for spec in "$@"; do
        t=$((t + 1))
        read -r ins level pan gen <<<"$spec"
        eval "$gen" >"$WORK/ev$t.txt"
        render_track "$ins" "$WORK/ev$t.txt" "$WORK/tr$t.wav"
        local l r
        l=$(calc "sqrt((1 - $pan) / 2)"); r=$(calc "sqrt((1 + $pan) / 2)")
        sx "$WORK/tr$t.wav" -b 32 -e floating-point -c 2 "$WORK/st$t.wav" gain -n "$level" remix "1v$l" "1v$r"
        stereo+=("$WORK/st$t.wav")
    done
    mix "$WORK/layer.wav" "${stereo[@]}"
    fx "$WORK/layer.wav" "$WORK/wet.wav" pad 0 3 reverb "$room" 50 80 100 15
    if [[ $mode == loop ]]; then
        wrap_add "$WORK/wet.wav" "$out" "$len"
    else
        fx "$WORK/wet.wav" "$WORK/cut.wav" trim 0 "${len}s"
        fx "$WORK/cut.wav" "$out" fade t 0 "$(soxi -D "$WORK/cut.wav")" 0.04
    fi
}

# A continuous bed (wind, traffic) for an ambience: noise through EFFECTS,
# crossfaded round the loop, in stereo from two stretches of noise.
render_bed() { # OUT SAMPLES COLOUR SEED EFFECTS...
    local out=$1 len=$2 colour=$3 seed=$4; shift 4
    local secs x=$((MR / 2))
    secs=$(calc "($len + $x) / $MR + 0.2")
    noise "$WORK/bl.wav" "$secs" "$colour" "$seed" gain -12 "$@"
    noise "$WORK/br.wav" "$secs" "$colour" "$((seed + 1))" gain -12 "$@"
    sx -M "$WORK/bl.wav" "$WORK/br.wav" -b 32 -e floating-point "$WORK/bs.wav"
    wrap_fade "$WORK/bs.wav" "$out" "$len" "$x"
}

# One music file: the layer, its level, the encoding.
make_music_file() { # "CLASS|LEVEL|FUNCTION"
    local class=${1%%|*} rest=${1#*|}
    local level=${rest%%|*} fn=${rest#*|}
    local WORK="$SCRATCH/work/music_$class"
    rm -rf "$WORK"; mkdir -p "$WORK"
    "$fn" "$WORK/raw.wav"
    local mode=once
    [[ $class == *loop* || $class == *danger* || $class =~ ^menu_layer[0234]$ ]] && mode=loop
    finish "$WORK/raw.wav" "$WORK/out.wav" "$level" "$mode"
    encode "$WORK/out.wav" "$APP/sounds/music/$class.mp3" stereo "$mode"
    cp "$WORK/_enc.wav" "$SCRATCH/final/music_$class.wav"
    printf '  %-22s %8s samples %6ss\n' "$class" "$(soxi -s "$WORK/out.wav")" "$(soxi -D "$WORK/out.wav" | cut -c1-5)"
}

make_music() {
    echo "Music:"
    source "$HERE/score.sh"
    run_rows make_music_file "${MUSIC[@]}"
}
