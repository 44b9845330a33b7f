# Recipes of the sound effects: one function per sound, `fx_<name> VARIANT OUT`,
# each writing a float mono file at 44.1 kHz that `finish` then normalises.
# Sourced by tools/make-sounds after lib.sh.

R=$FX_RATE

# A short broadband tick: the attack of a hit.
click() { # OUT SEED LOWPASS
    noise "$1" 0.012 whitenoise "$2" fade h 0 0.012 0.011 lowpass "$3" gain -6
}

# A metal hit: inharmonic partials of a pipe or a can, plus its click.
metal() { # OUT F0 DECAY SEED
    local out=$1 f0=$2 d=$3 seed=$4 spec
    # the higher modes are weaker and die sooner
    spec=$(awk -v d="$d" 'BEGIN { printf "1:-6:%g 2.32:-9:%g 4.25:-14:%g 6.63:-20:%g 9.1:-26:%g", d, d * 0.7, d * 0.45, d * 0.3, d * 0.2 }')
    partials "$WORK/_m1.wav" "$f0" "$spec"
    click "$WORK/_m2.wav" "$seed" 6000
    mix "$out" "$WORK/_m1.wav" "$WORK/_m2.wav"
}

# A deep thud: a falling sine with a little dirt on top.
thud() { # OUT F1 F2 LEN SEED
    local out=$1 f1=$2 f2=$3 len=$4 seed=$5
    sweep "$WORK/_t1.wav" "$len" sine "$f1" "$f2" "$len"
    noise "$WORK/_t2.wav" 0.08 brownnoise "$seed" fade h 0 0.08 0.075 lowpass 900 gain -4
    mix "$out" "$WORK/_t1.wav" "$WORK/_t2.wav"
}

# Places the files at the given times: SPEC is "file@seconds ...".
arrange() { # OUT SPEC
    local out=$1 spec=$2 item inputs=()
    for item in $spec; do
        inputs+=("$(place "${item%@*}" "${item#*@}")")
    done
    mix "$out" "${inputs[@]}"
}

fx_startIndicator() { # a rising two-note mallet ping
    partials "$WORK/a.wav" 659.3 "1:0:1.0 2:-12:0.5 3.93:-8:0.3 9.2:-18:0.08"
    partials "$WORK/b.wav" 987.8 "1:0:1.2 2:-12:0.55 3.93:-8:0.3 9.2:-18:0.08"
    click "$WORK/c.wav" 3 4000
    arrange "$2" "$WORK/c.wav@0 $WORK/a.wav@0 $WORK/b.wav@0.085"
}

fx_endIndicator() { # a low open fifth, a softer bell than the start
    partials "$WORK/a.wav" 392 "1:0:1.5 2.76:-12:0.5 5.4:-22:0.2 8.93:-30:0.08"
    partials "$WORK/b.wav" 587.3 "1:-3:1.4 2.76:-14:0.4 5.4:-24:0.15"
    arrange "$2" "$WORK/a.wav@0 $WORK/b.wav@0.03"
}

fx_quickCompleteBonus() { # a coin: two bright metallic pings
    partials "$WORK/a.wav" 2093 "1:0:1.0 2.41:-8:0.6 3.98:-14:0.3 5.6:-20:0.12"
    partials "$WORK/b.wav" 2637 "1:-2:1.1 2.41:-9:0.6 3.98:-15:0.25"
    click "$WORK/c.wav" 5 9000
    arrange "$2" "$WORK/c.wav@0 $WORK/a.wav@0 $WORK/b.wav@0.07"
}

fx_badTouch() { # a refusal: a muffled double buzz, or a falling "uh-oh"
    if (($1 == 1)); then
        gen $R "$WORK/a.wav" synth 0.09 square 146.8 square mix 151 gain -12 lowpass 1400 fade h 0.005 0.09 0.02
        arrange "$2" "$WORK/a.wav@0 $WORK/a.wav@0.13"
    else
        gen $R "$WORK/a.wav" synth 0.13 triangle 329.6 sine mix 659.3 gain -10 lowpass 2500 fade h 0.01 0.13 0.03
        gen $R "$WORK/b.wav" synth 0.2 triangle 261.6:246.9 sine mix 523.2/493.9 gain -10 lowpass 2500 fade h 0.01 0.2 0.08
        arrange "$2" "$WORK/a.wav@0 $WORK/b.wav@0.15"
    fi
}

fx_extraCost() { # coins dropped on a counter: the road costs more
    partials "$WORK/a.wav" 3140 "1:0:0.6 1.73:-6:0.4 2.9:-12:0.2"
    partials "$WORK/b.wav" 3520 "1:-2:0.6 1.73:-7:0.4 2.9:-13:0.2"
    partials "$WORK/c.wav" 2960 "1:-4:0.7 1.73:-8:0.45 2.9:-14:0.2"
    click "$WORK/k.wav" 7 8000
    thud "$WORK/t.wav" 220 140 0.08 2
    arrange "$2" "$WORK/t.wav@0 $WORK/k.wav@0 $WORK/a.wav@0 $WORK/k.wav@0.09 $WORK/b.wav@0.09 $WORK/c.wav@0.17"
}

fx_startingPlacement() { # a pipe section laid down: a thud and a dull metal ring
    local f=(0 330 294 370)
    thud "$WORK/t0.wav" 120 50 0.22 "$1"
    fx "$WORK/t0.wav" "$WORK/t.wav" gain -5
    metal "$WORK/m.wav" "${f[$1]}" 1.1 "$((10 + $1))"
    fx "$WORK/m.wav" "$WORK/m2.wav" lowpass 3500 gain 2
    noise "$WORK/d.wav" 0.15 pinknoise "$((20 + $1))" fade h 0.002 0.15 0.14 bandpass 1800 1.5q gain -8
    arrange "$2" "$WORK/t.wav@0 $WORK/m2.wav@0.005 $WORK/d.wav@0"
}

fx_dumpPipe() { # a pipe tossed into the truck: clang, bounce, clatter
    metal "$WORK/a.wav" 262 1.4 1
    metal "$WORK/b.wav" 311 1.0 2
    metal "$WORK/c.wav" 233 0.8 3
    fx "$WORK/b.wav" "$WORK/b2.wav" gain -4
    fx "$WORK/c.wav" "$WORK/c2.wav" gain -8
    thud "$WORK/t.wav" 90 40 0.3 4
    noise "$WORK/r.wav" 0.35 pinknoise 5 fade h 0.01 0.35 0.3 bandpass 2500 1q gain -10
    arrange "$2" "$WORK/t.wav@0 $WORK/a.wav@0 $WORK/r.wav@0.02 $WORK/b2.wav@0.16 $WORK/c2.wav@0.26 $WORK/c2.wav@0.33"
}

fx_speechBubbleForms() { # a soft rising bloop with a little air
    sweep "$WORK/a.wav" 0.2 sine 280 820 0.2 fade h 0.02 0.2 0.08
    sweep "$WORK/b.wav" 0.2 sine 560 1640 0.2 fade h 0.02 0.2 0.08 gain -6
    sweep "$WORK/c.wav" 0.2 sine 840 2460 0.2 fade h 0.02 0.2 0.08 gain -12
    noise "$WORK/n.wav" 0.2 pinknoise 6 fade q 0.12 0.2 0.08 bandpass 2000 1.5q gain -10
    arrange "$2" "$WORK/a.wav@0 $WORK/b.wav@0 $WORK/c.wav@0 $WORK/n.wav@0"
}

fx_popSpeechBubble() { # a quick pop
    sweep "$WORK/a.wav" 0.11 sine 1300 260 0.11
    noise "$WORK/n.wav" 0.03 whitenoise 7 fade h 0 0.03 0.028 bandpass 2500 1q gain -4
    arrange "$2" "$WORK/n.wav@0 $WORK/a.wav@0.004"
}

fx_crack() { # a pipe cracks: a sharp snap, splinters and a metal groan
    noise "$WORK/s.wav" 0.05 whitenoise 8 gain -3 fade h 0 0.05 0.048 highpass 800
    local spec="$WORK/s.wav@0" t=0.03 i
    local r
    RANDOM=11
    for i in 1 2 3 4 5 6 7 8; do # splinters, ever sparser and softer
        noise "$WORK/k$i.wav" 0.012 whitenoise "$((30 + i))" gain -6 fade h 0.001 0.012 0.011 \
            bandpass $((1200 + RANDOM % 2500)) 2q gain -$((2 + i * 2))
        r=$RANDOM # drawn here: a $(...) subshell would draw from a fresh seed
        t=$(awk -v t="$t" -v i="$i" -v r="$r" 'BEGIN { printf "%.3f", t + 0.015 + i * 0.012 * (0.3 + (r % 100) / 70) }')
        spec+=" $WORK/k$i.wav@$t"
    done
    gen $R "$WORK/g.wav" synth 0.6 sawtooth 210:150 gain -22 lowpass 1200 tremolo 23 70 fade h 0.05 0.6 0.35
    metal "$WORK/m.wav" 540 1.0 9
    fx "$WORK/m.wav" "$WORK/m2.wav" gain -6
    arrange "$2" "$spec $WORK/m2.wav@0 $WORK/g.wav@0.08"
}

fx_gasLeak() { # a loop of escaping gas: hiss with a slow flutter and sputters
    local len=$((R * 3)) x=$((R / 2))
    noise "$WORK/h.wav" 3.6 whitenoise 12 gain -10 highpass 1800 lowpass 9000 \
        tremolo 0.9 25
    noise "$WORK/l.wav" 3.6 pinknoise 13 gain -16 bandpass 700 0.7q tremolo 2.3 40
    mix "$WORK/bed.wav" "$WORK/h.wav" "$WORK/l.wav"
    wrap_fade "$WORK/bed.wav" "$2" "$len" "$x"
}

fx_cough() { # poisoned people coughing: two or three barks each
    local spec="" i t f
    local -a times pitch
    case $1 in
        1) times=(0 0.32 0.6); pitch=(150 140 130) f=1 ;;   # a grown man
        2) times=(0 0.26 0.5 0.72); pitch=(260 250 240 230) f=1.35 ;;  # a child
        3) times=(0 0.2 0.34 0.62); pitch=(170 300 160 280) f=1.15 ;;  # two people
    esac
    for i in "${!times[@]}"; do
        local ff=$f
        ((${pitch[$i]} > 200)) && ff=1.35
        noise "$WORK/n$i.wav" 0.2 whitenoise "$((40 + i + 7 * $1))" fade h 0.004 0.2 0.17 gain -8
        fx "$WORK/n$i.wav" "$WORK/f1.wav" bandpass "$(awk -v f="$ff" 'BEGIN{print 600*f}')" 2q
        fx "$WORK/n$i.wav" "$WORK/f2.wav" bandpass "$(awk -v f="$ff" 'BEGIN{print 1500*f}')" 2q gain -3
        fx "$WORK/n$i.wav" "$WORK/f3.wav" bandpass "$(awk -v f="$ff" 'BEGIN{print 2700*f}')" 3q gain -8
        gen $R "$WORK/v.wav" synth 0.14 sawtooth "${pitch[$i]}:$((${pitch[$i]} * 7 / 10))" gain -20 lowpass 1800 fade h 0.01 0.14 0.1
        mix "$WORK/c$i.wav" "$WORK/f1.wav" "$WORK/f2.wav" "$WORK/f3.wav" "$WORK/v.wav"
        fx "$WORK/c$i.wav" "$WORK/d$i.wav" gain "-$((i * 2))"
        spec+=" $WORK/d$i.wav@${times[$i]}"
    done
    arrange "$WORK/all.wav" "$spec"
    fx "$WORK/all.wav" "$2" reverb 20 50 30
}

fx_injunctionStart() { # the court's order arrives: three gavel knocks, then a clock
    thud "$WORK/t.wav" 190 120 0.12 14
    noise "$WORK/w.wav" 0.06 pinknoise 15 fade h 0 0.06 0.055 bandpass 1100 1.5q gain -2
    mix "$WORK/g.wav" "$WORK/t.wav" "$WORK/w.wav"
    partials "$WORK/tick.wav" 2400 "1:-6:0.03 1.6:-10:0.02"
    partials "$WORK/tock.wav" 1800 "1:-6:0.035 1.6:-10:0.02"
    fx "$WORK/g.wav" "$WORK/g2.wav" gain -3
    arrange "$WORK/all.wav" "$WORK/g.wav@0 $WORK/g2.wav@0.28 $WORK/g.wav@0.56 \
        $WORK/tick.wav@1.1 $WORK/tock.wav@1.6 $WORK/tick.wav@2.1"
    fx "$WORK/all.wav" "$2" reverb 30 50 40
}

fx_injunction() { # the block ends: a rubber stamp and a release chime
    thud "$WORK/t.wav" 160 70 0.15 16
    noise "$WORK/s.wav" 0.05 pinknoise 17 fade h 0.002 0.05 0.045 bandpass 700 1q gain -3
    partials "$WORK/a.wav" 784 "1:-2:1.3 2.76:-14:0.4 5.4:-24:0.12"
    partials "$WORK/b.wav" 1046.5 "1:-2:1.5 2.76:-14:0.4 5.4:-24:0.12"
    arrange "$2" "$WORK/t.wav@0 $WORK/s.wav@0 $WORK/a.wav@0.22 $WORK/b.wav@0.36"
}

fx_fine() { # a cash register: the drawer, the bell, coins
    noise "$WORK/d.wav" 0.16 whitenoise 18 fade h 0.01 0.16 0.1 bandpass 3200 1.2q gain -8
    local spec="$WORK/d.wav@0" i
    for i in 1 2 3 4; do
        click "$WORK/k$i.wav" "$((50 + i))" 5000
        spec+=" $WORK/k$i.wav@0.0$((i * 2))"
    done
    thud "$WORK/t.wav" 150 80 0.12 19
    partials "$WORK/bell.wav" 2637 "1:0:1.6 2.0:-10:0.9 3.01:-14:0.5 4.2:-22:0.25"
    partials "$WORK/c1.wav" 3300 "1:-8:0.5 1.73:-12:0.3"
    partials "$WORK/c2.wav" 3700 "1:-8:0.5 1.73:-12:0.3"
    arrange "$2" "$spec $WORK/t.wav@0.16 $WORK/bell.wav@0.18 $WORK/c1.wav@0.3 $WORK/c2.wav@0.38 $WORK/c1.wav@0.47"
}

fx_repair() { # a wrench at work: a ratchet run and a tightening clank
    local spec="" i t
    for i in $(seq 0 9); do
        t=$(awk -v i="$i" 'BEGIN { printf "%.3f", i * 0.065 + (i >= 5 ? 0.15 : 0) }')
        partials "$WORK/r$i.wav" "$((2600 + (i % 2) * 300))" "1:-6:0.03 1.9:-10:0.02"
        click "$WORK/k$i.wav" "$((60 + i))" 7000
        spec+=" $WORK/r$i.wav@$t $WORK/k$i.wav@$t"
    done
    metal "$WORK/m.wav" 410 1.1 21
    arrange "$2" "$spec $WORK/m.wav@0.9"
}

# An explosion: crack, roar, sub-bass and debris. BIG 0 or 1; the big one is
# the pipeline's gas catching fire just before the blast.
explosion() { # OUT BIG
    local out=$1 big=$2 len low o=0
    if ((big)); then len=2.4 low=700 o=0.22; else len=1.6 low=1600; fi
    noise "$WORK/c.wav" 0.06 whitenoise 22 fade h 0 0.06 0.05 gain -4
    local tail
    tail=$(awk -v l="$len" 'BEGIN { print l * 0.9 }')
    noise "$WORK/r.wav" "$len" brownnoise 23 gain -4 fade h 0.004 "$len" "$tail" fade q 0 "$len" "$tail" lowpass "$low"
    noise "$WORK/w.wav" "$len" pinknoise 24 gain -6 fade h 0.01 "$len" 0 fade l 0 "$len" "$len" lowpass 3500
    sweep "$WORK/s.wav" "$len" sine 70 28 "$len" gain -12
    local spec="$WORK/c.wav@$o $WORK/r.wav@$o $WORK/w.wav@$o $WORK/s.wav@$o" i t
    local r
    RANDOM=$((5 + big))
    t=$o
    for i in $(seq 1 12); do # debris coming down, at no regular pace
        noise "$WORK/k$i.wav" 0.03 whitenoise "$((70 + i))" gain -6 fade h 0.001 0.03 0.028 \
            bandpass $((700 + RANDOM % 2200)) 1.5q lowpass 4000 gain -$((6 + RANDOM % 14))
        r=$RANDOM # drawn here: a $(...) subshell would draw from a fresh seed
        t=$(awk -v t="$t" -v r="$r" -v b="$big" 'BEGIN { printf "%.3f", t + (b ? 0.18 : 0.1) * (0.2 + (r % 100) / 55) }')
        spec+=" $WORK/k$i.wav@$t"
    done
    if ((big)); then
        noise "$WORK/g.wav" 0.25 pinknoise 25 gain -6 fade p 0.23 0.25 0.02 bandpass 900 0.7q
        spec+=" $WORK/g.wav@0"
    fi
    arrange "$WORK/all.wav" "$spec"
    fx "$WORK/all.wav" "$out" reverb 40 50 80
}

fx_bombExplode() { explosion "$2" 0; }
fx_pipelineExplode() { explosion "$2" 1; }

fx_sprayPaint() { # a spray can: rattle, rattle, then two long hisses
    local spec="" i times=(0 0.1 0.2 0.3)
    for i in 0 1 2 3; do
        partials "$WORK/b$i.wav" "$((1700 + i * 90))" "1:-4:0.05 2.7:-10:0.03"
        click "$WORK/k$i.wav" "$((80 + i))" 6000
        spec+=" $WORK/b$i.wav@${times[$i]} $WORK/k$i.wav@${times[$i]}"
    done
    noise "$WORK/h1.wav" 0.55 whitenoise 26 gain -10 highpass 2500 bandpass 6500 0.6q lowpass 11000 fade q 0.06 0.55 0.2 gain -2
    noise "$WORK/h2.wav" 0.7 whitenoise 27 gain -10 highpass 2500 bandpass 6000 0.6q lowpass 11000 fade q 0.06 0.7 0.3 gain -2
    arrange "$2" "$spec $WORK/h1.wav@0.45 $WORK/h2.wav@1.1"
}

# Trees and bushes crushed under a pipe: 1 a young tree, 2 an old trunk that
# groans and falls heavily, 3 a bush of twigs that crackles.
fx_treeCrushed() {
    local v=$1 snaps creak fall rustle spec i t r
    case $v in
        1) snaps=5 creak=0.6 fall=0.65 rustle=0.7 ;;
        2) snaps=3 creak=1.2 fall=1.25 rustle=0.9 ;;
        3) snaps=11 creak=0 fall=0 rustle=0.6 ;;
    esac
    noise "$WORK/s.wav" 0.07 whitenoise "$((90 + v))" fade h 0 0.07 0.06 bandpass $((1400 + v * 300)) 0.8q gain 2
    spec="$WORK/s.wav@0"
    RANDOM=$((17 + v))
    t=0.04
    for ((i = 1; i <= snaps; i++)); do # splinters, or twigs
        noise "$WORK/k$i.wav" 0.03 whitenoise "$((100 + v * 20 + i))" fade h 0 0.03 0.028 \
            bandpass $((900 + RANDOM % 2200)) 1q gain -$((4 + (i * 12) / snaps))
        r=$RANDOM # drawn here: a $(...) subshell would draw from a fresh seed
        t=$(awk -v t="$t" -v r="$r" -v n="$snaps" 'BEGIN { printf "%.3f", t + (0.3 / n) * (0.4 + (r % 100) / 80) }')
        spec+=" $WORK/k$i.wav@$t"
    done
    if [[ $creak != 0 ]]; then # the wood bending before it gives
        gen $R "$WORK/c.wav" synth "$creak" sawtooth "$((110 - v * 20)):$((80 - v * 15))" gain -16 lowpass 900 \
            tremolo $((31 - v * 6)) 70 fade h 0.1 "$creak" "$(awk -v c="$creak" 'BEGIN { print c / 2 }')"
        thud "$WORK/t.wav" $((90 - v * 15)) $((45 - v * 8)) 0.4 "$((120 + v))"
        spec+=" $WORK/c.wav@0.1 $WORK/t.wav@$fall"
    fi
    noise "$WORK/l.wav" "$rustle" whitenoise "$((110 + v))" gain -12 highpass 2500 lowpass 7000 tremolo $((11 + v * 3)) 60 \
        fade q 0.1 "$rustle" "$(awk -v c="$rustle" 'BEGIN { print c / 2 }')"
    spec+=" $WORK/l.wav@$(awk -v f="$fall" 'BEGIN { print (f > 0 ? f - 0.3 : 0.05) }')"
    arrange "$2" "$spec"
}

fx_animalSquished() { # a squelch under a pipe
    local v=$1
    noise "$WORK/n.wav" 0.35 pinknoise "$((130 + v))" fade h 0.005 0.35 0.3 gain -6
    fx "$WORK/n.wav" "$WORK/a.wav" bandpass $((500 + v * 100)) 1.2q
    fx "$WORK/n.wav" "$WORK/b.wav" bandpass $((1100 + v * 150)) 1.5q gain -4
    gen $R "$WORK/g.wav" synth 0.2 sine "$((500 + v * 60))/$((150 + v * 20))" gain -16 fade h 0.003 0.2 0.15
    thud "$WORK/t.wav" 110 50 0.18 "$((140 + v))"
    arrange "$2" "$WORK/t.wav@0 $WORK/a.wav@0 $WORK/b.wav@0.02 $WORK/g.wav@0.03"
}

fx_animalSquish() { # a small animal: a squeak, then the squish
    gen $R "$WORK/q.wav" synth 0.12 sine 1700/2500 sine mix 3400/5000 gain -14 fade h 0.01 0.12 0.04
    fx_animalSquished 1 "$WORK/s.wav"
    arrange "$2" "$WORK/q.wav@0 $WORK/s.wav@0.1"
}

# A moo: a buzzing voice through the nose ("mm") that opens to "oo", its
# pitch bent up by UP cents and then down by DOWN cents.
moo() { # OUT LEN F0 UP DOWN SEED
    local out=$1 len=$2 f0=$3 up=$4 down=$5 seed=$6
    local rise fall third
    rise=$(awk -v l="$len" 'BEGIN { printf "%.3f", l * 0.3 }')
    fall=$(awk -v l="$len" 'BEGIN { printf "%.3f", l * 0.55 }')
    third=$(awk -v l="$len" 'BEGIN { printf "%.3f", l * 0.3 }')
    gen $R "$WORK/src.wav" synth "$len" sawtooth "$f0" sawtooth mix "$(awk -v f="$f0" 'BEGIN { print f * 1.006 }')" \
        gain -20 bend "0.05,$up,$rise" "0.05,-$down,$fall"
    fx "$WORK/src.wav" "$WORK/m.wav" lowpass 500 lowpass 500 gain 2
    fx "$WORK/src.wav" "$WORK/o1.wav" bandpass 450 1.5q gain 4
    fx "$WORK/src.wav" "$WORK/o2.wav" bandpass 900 2q gain 2
    fx "$WORK/src.wav" "$WORK/o3.wav" bandpass 2400 3q gain -4
    mix "$WORK/o.wav" "$WORK/o1.wav" "$WORK/o2.wav" "$WORK/o3.wav"
    fx "$WORK/m.wav" "$WORK/m2.wav" fade t 0 "$len" "$(awk -v l="$len" 'BEGIN { print l * 0.75 }')"
    fx "$WORK/o.wav" "$WORK/o4.wav" fade t "$third" "$len" "$(awk -v l="$len" 'BEGIN { print l * 0.35 }')"
    noise "$WORK/b.wav" "$len" pinknoise "$seed" gain -10 bandpass 900 1q fade q "$third" "$len" 0.3 gain -20
    mix "$out" "$WORK/m2.wav" "$WORK/o4.wav" "$WORK/b.wav"
}

fx_cowScared() { # an alarmed moo that rises
    moo "$WORK/a.wav" 1.1 120 550 250 150
    fx "$WORK/a.wav" "$2" tremolo 6 20 fade h 0.08 1.1 0.25 reverb 20 50 50
}

fx_cowDie() { # a long, sinking, wavering moo
    moo "$WORK/a.wav" 2.2 140 250 1100 151
    fx "$WORK/a.wav" "$WORK/b.wav" tremolo 5 40 fade h 0.1 2.2 0.8
    fx "$WORK/b.wav" "$2" reverb 25 50 60
}

fx_radioTuneIn() { # the dial turns: whistles and crackle settle on a station
    noise "$WORK/n.wav" 1.4 whitenoise 160 sinc 300-3400 tremolo 17 50 fade q 0.05 1.4 0.9 gain -3
    gen $R "$WORK/w.wav" synth 1.1 sine 3200/600 synth 1.1 sine fmod 9 gain -14 sinc 300-3400 fade q 0.05 1.1 0.5
    gen $R "$WORK/w2.wav" synth 0.5 sine 1400/2400 gain -18 fade q 0.05 0.5 0.3
    local spec="$WORK/n.wav@0 $WORK/w.wav@0.1 $WORK/w2.wav@0.6" i t
    local r
    RANDOM=23
    for i in 1 2 3 4 5 6; do
        click "$WORK/k$i.wav" "$((170 + i))" 3400
        r=$RANDOM # drawn here: a $(...) subshell would draw from a fresh seed
        t=$(awk -v i="$i" -v r="$r" 'BEGIN { printf "%.3f", i * 0.15 + (r % 70) / 1000 }')
        spec+=" $WORK/k$i.wav@$t"
    done
    arrange "$2" "$spec"
}

fx_radioStatic() { # a loop: the hiss and crackle under the news
    local len=$((R * 4)) x=$((R / 2)) spec i t
    noise "$WORK/h.wav" 4.6 pinknoise 180 gain -24 sinc 250-4000 tremolo 0.37 20
    spec="$WORK/h.wav@0"
    local r
    RANDOM=29
    for i in $(seq 1 14); do
        noise "$WORK/k$i.wav" 0.02 whitenoise "$((190 + i))" gain -6 fade h 0 0.02 0.02 fade l 0 0.02 0.02 sinc 300-3800 gain -$((4 + RANDOM % 10))
        r=$RANDOM # drawn here: a $(...) subshell would draw from a fresh seed
        t=$(awk -v i="$i" -v r="$r" 'BEGIN { printf "%.3f", 0.1 + i * 0.26 + (r % 100) / 1000 }')
        spec+=" $WORK/k$i.wav@$t"
    done
    arrange "$WORK/bed.wav" "$spec"
    wrap_fade "$WORK/bed.wav" "$2" "$len" "$x"
}

fx_radioTuneOut() { # the station drifts off into static and clicks off
    noise "$WORK/n.wav" 0.7 whitenoise 200 sinc 300-3400 fade p 0.2 0.7 0.35 gain -4
    gen $R "$WORK/w.wav" synth 0.6 sine 900/3000 gain -16 sinc 300-3400 fade q 0.1 0.6 0.3
    click "$WORK/k.wav" 201 2500
    arrange "$2" "$WORK/n.wav@0 $WORK/w.wav@0.05 $WORK/k.wav@0.7"
}

# The protest chants: voices of the group chanting over the open air.
# Every pass of the loop is one chant; the air bed joins the seam.
fx_protest() { # SIZE OUT
    local size=$1 out=$2 len x=$((R / 2))
    local -a voices=("en-us+m3" "en-gb+f3" "en-us+m7")
    local -a pitches=(45 60 30)
    local -a lines=("No pipeline here!" "Keep our land clean!" "Not on our land! Not on our land!")
    local text=${lines[$((size - 1))]} i parts=()
    len=$(( size == 3 ? R * 4 : R * 3 ))
    for ((i = 0; i < size; i++)); do
        espeak-ng -v "${voices[$i]}" -p "${pitches[$i]}" -s 140 -a 160 -w "$WORK/v$i.raw.wav" "$text"
        fx "$WORK/v$i.raw.wav" "$WORK/v$i.wav" gain -10 rate $R highpass 150 pad "0.1$((i * 3))"
        parts+=("$WORK/v$i.wav")
    done
    mix "$WORK/voices.wav" "${parts[@]}"
    if ((size == 1)); then # one protester has a megaphone
        fx "$WORK/voices.wav" "$WORK/chant.wav" sinc 400-3500 overdrive 12 gain -6 reverb 30 50 70
    else
        fx "$WORK/voices.wav" "$WORK/chant.wav" chorus 0.6 0.9 55 0.4 0.25 2 -t reverb 40 50 80
    fi
    noise "$WORK/air.wav" "$(awk -v l="$len" -v x="$x" -v r=$R 'BEGIN { print (l + x) / r + 0.1 }')" pinknoise $((210 + size)) \
        lowpass 1500 highpass 100 gain -36
    mix "$WORK/bed.wav" "$WORK/chant.wav" "$WORK/air.wav"
    wrap_fade "$WORK/bed.wav" "$out" "$len" "$x"
}

fx_protest1() { fx_protest 1 "$2"; }
fx_protest2() { fx_protest 2 "$2"; }
fx_protest3() { fx_protest 3 "$2"; }
