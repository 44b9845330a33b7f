# Shared helpers of tools/make-sounds: generating, placing, looping and encoding.
# Sourced, not run. Intermediates are 32-bit float WAV and only the encoder sees
# 16-bit samples; sox still clips at full scale inside a chain, so recipes work
# well below it and the level is set at the end (`finish`).
#
# Conventions: $WORK is the scratch folder, $APP the application folder,
# lengths with an "s" suffix are sample counts (sox notation).

FX_RATE=44100       # effects and music
VOICE_RATE=22050    # speech and radio

# sox, repeatable (the same noise every run) and quiet but for warnings.
# sox computes in fixed point, so chains keep headroom themselves: a clipping
# warning here is a fault of the recipe.
sx() { sox -R -q "$@"; }

# gen RATE FILE EFFECTS... : a mono float file made from nothing (synth etc.).
gen() {
    local rate=$1 out=$2; shift 2
    sx -r "$rate" -n -b 32 -e floating-point -c 1 "$out" "$@"
}

# fx IN OUT EFFECTS... : a float copy of IN through EFFECTS.
fx() {
    local in=$1 out=$2; shift 2
    sx "$in" -b 32 -e floating-point "$out" "$@"
}

# mix OUT IN... : the inputs mixed, each scaled by 1/n so that the sum cannot
# clip; shorter ones are padded. Levels are set before and normalised after.
mix() {
    local out=$1; shift
    if (($# == 1)); then
        fx "$1" "$out"
        return
    fi
    sx -m "$@" -b 32 -e floating-point "$out"
}

# cat_files OUT IN... : the inputs one after another.
cat_files() {
    local out=$1; shift
    sx "$@" -b 32 -e floating-point "$out"
}

# place FILE SECONDS : a mix input that starts FILE at SECONDS (for mix).
place() { printf "|sox -R -q %q -p pad %s" "$1" "$2"; }

# silence RATE FILE SECONDS
silence() { gen "$1" "$2" trim 0 "$3"; }

# samples FILE : length in samples per channel.
samples() { soxi -s "$1"; }

# peak_db FILE : the peak in dBFS, one decimal.
peak_db() {
    sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4; exit}'
}

# wrap_add IN OUT L : a seamless loop of L samples from IN (at least L long):
# whatever rings on past L is added back onto the start, as the next pass
# would hear it.
wrap_add() {
    local in=$1 out=$2 len=$3 total
    total=$(samples "$in")
    if ((total <= len)); then
        fx "$in" "$out" pad 0 "$((len - total))s"
        return
    fi
    fx "$in" "$WORK/_head.wav" trim 0 "${len}s"
    fx "$in" "$WORK/_tail.wav" trim "${len}s"
    mix "$out" "$WORK/_head.wav" "$WORK/_tail.wav"
}

# wrap_fade IN OUT L X : a seamless loop of L samples from a continuous bed IN
# (at least L+X long): the X samples after L are faded into the start with an
# equal-power crossfade, so the seam joins sample L-1 to sample L of IN.
wrap_fade() {
    local in=$1 out=$2 len=$3 x=$4
    fx "$in" "$WORK/_head.wav" trim 0 "${len}s" fade q "${x}s"
    fx "$in" "$WORK/_tail.wav" trim "${len}s" "${x}s" fade q 0 "${x}s" "${x}s"
    mix "$out" "$WORK/_head.wav" "$WORK/_tail.wav"
}

# rms_db FILE : the RMS level in dBFS, one decimal.
rms_db() {
    sox "$1" -n stats 2>&1 | awk '/^RMS lev dB/ {print $4; exit}'
}

# finish IN OUT LEVEL [loop] : sets the level and, unless the file is a loop,
# a short fade at both ends. LEVEL is a peak in dBFS ("-3"), or "rN" for an
# RMS level of N dBFS with the peak held between -11 and -3 dBFS (or another
# ceiling: "rN/C"), so that sounds of one family come out equally loud. The
# headroom is for the mp3 encoder, whose filtering lifts sharp attacks by a dB
# or two, and for the mixer, which sums whatever plays at once.
finish() {
    local in=$1 out=$2 level=$3 mode=${4:-}
    if [[ $mode == loop ]]; then
        fx "$in" "$WORK/_fin.wav"
    else
        fx "$in" "$WORK/_fin.wav" fade t 0.002 "$(soxi -D "$in")" 0.015
    fi
    if [[ $level == r* ]]; then
        local g target=${level#r} ceiling=-3
        if [[ $target == */* ]]; then ceiling=${target#*/}; target=${target%/*}; fi
        g=$(awk -v t="$target" -v c="$ceiling" -v r="$(rms_db "$WORK/_fin.wav")" -v p="$(peak_db "$WORK/_fin.wav")" 'BEGIN {
            g = t - r
            if (p + g > c) g = c - p
            if (p + g < -11) g = -11 - p
            printf "%.2f", g }')
        fx "$WORK/_fin.wav" "$out" gain "$g"
    else
        fx "$WORK/_fin.wav" "$out" gain -n "$level"
    fi
}

# encode IN MP3 KIND [loop] : 16-bit and mp3 at the rate and bit rate of its
# kind. Fixed rates, because lame lowers the rate of small bit rates by itself;
# the LAME tag stays, so that the decoder trims the encoder's delay and
# padding. A loop is encoded between a little of its own end and start, which
# the tag then tells the decoder to drop (see lametag.pl).
encode() {
    local in=$1 out=$2 kind=$3 mode=${4:-} rate channels lame_args
    case $kind in
        voice)  rate=$VOICE_RATE channels=1 lame_args=(-b 32 --resample 22.05 -m m) ;;
        fx)     rate=$FX_RATE channels=1 lame_args=(-b 64 --resample 44.1 -m m) ;;
        stereo) rate=$FX_RATE channels=2 lame_args=(-b 96 --resample 44.1 -m j) ;;
        *) echo "encode: unknown kind $kind" >&2; return 1 ;;
    esac
    mkdir -p "$(dirname "$out")"
    local wav16="$WORK/_enc.wav"
    sx "$in" -b 16 -r "$rate" -c "$channels" "$wav16"
    if [[ $mode == loop ]]; then
        local len roll=2048
        len=$(samples "$wav16")
        sx "$wav16" "$WORK/_roll_end.wav" trim "$((len - roll))s"
        sx "$wav16" "$WORK/_roll_start.wav" trim 0 "${roll}s"
        sx "$WORK/_roll_end.wav" "$wav16" "$WORK/_roll_start.wav" "$WORK/_rolled.wav"
        lame --quiet --noreplaygain "${lame_args[@]}" "$WORK/_rolled.wav" "$out"
        perl "$HERE/lametag.pl" "$out" "$roll" "$roll"
    else
        lame --quiet --noreplaygain "${lame_args[@]}" "$wav16" "$out"
    fi
}

# noise FILE LEN COLOUR SEED [EFFECTS...] : a stretch of noise. sox runs
# repeatable (-R), so every noise starts alike; SEED picks another stretch.
noise() {
    local out=$1 len=$2 colour=$3 seed=$4; shift 4
    local skip
    skip=$(awk -v s="$seed" 'BEGIN { printf "%.4f", s * 0.1373 }')
    gen "$FX_RATE" "$out" synth "$(awk -v a="$len" -v b="$skip" 'BEGIN { print a + b + 0.01 }')" "$colour" \
        trim "$skip" "$len" "$@"
}

# partials FILE F0 "RATIO:DB:DECAY ..." [EFFECTS...] : a struck tone, each
# partial a sine at F0*RATIO, DB below full, dying away exponentially to
# -100 dB in DECAY seconds (so it is 60 dB down after 0.6 DECAY).
partials() {
    local out=$1 f0=$2 spec=$3; shift 3
    local parts=() i=0 p ratio db decay
    for p in $spec; do
        IFS=: read -r ratio db decay <<<"$p"
        i=$((i + 1))
        gen "$FX_RATE" "$WORK/_p$i.wav" synth "$decay" sine "$(awk -v f="$f0" -v r="$ratio" 'BEGIN { print f * r }')" \
            fade h 0.002 "$decay" 0 fade l 0 "$decay" "$decay" gain "$db"
        parts+=("$WORK/_p$i.wav")
    done
    mix "$WORK/_pm.wav" "${parts[@]}"
    fx "$WORK/_pm.wav" "$out" "$@"
}

# sweep FILE LEN TYPE F1 F2 DECAY [EFFECTS...] : a tone gliding from F1 to F2
# (exponentially) and dying away in DECAY seconds.
sweep() {
    local out=$1 len=$2 type=$3 f1=$4 f2=$5 decay=$6; shift 6
    # sox's exponential glide works for sines only; the others glide linearly.
    local glide="$f1/$f2"
    [[ $type == sine ]] || glide="$f1:$f2"
    gen "$FX_RATE" "$out" synth "$len" "$type" "$glide" fade h 0.003 "$len" 0 fade l 0 "$decay" "$decay" pad 0 0 trim 0 "$len" "$@"
}
