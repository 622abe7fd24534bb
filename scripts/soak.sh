#!/bin/bash
# The soak: an hour of game time of continuous play on the virtual clock, the
# autoplayer going through levels in turn and replaying them, with the game's
# resident memory logged at every game minute (--memory-log). Prints the table
# and a summary: memory after the first level, at the end, and the growth per
# level after the first.
#   scripts/soak.sh [MINUTES] [BUILD_DIR] [LEVELS]
#     MINUTES    game time to play (default 60)
#     BUILD_DIR  build folder holding dist/game (default build)
#     LEVELS     the levels played in turn, repeated until the time is up (default 1,2,...,10)
# The table also goes to soak_memory.txt in the current folder.
set -euo pipefail
minutes=${1:-60}
build=${2:-build}
levels=${3:-1,2,3,4,5,6,7,8,9,10}
game="$build/dist/game"
# A build folder named relative to the repository also works from elsewhere.
[ -x "$game" ] || game="$(cd "$(dirname "$0")/.." && pwd)/$build/dist/game"

step_ms=40                                   # virtual milliseconds per frame
frames=$(( minutes * 60000 / step_ms ))      # the run ends after this much game time
# More levels than the time can hold (a level takes at least a game minute);
# the frame limit ends the run, which is no loss for the autoplayer.
list=$levels
for _ in $(seq 1 $(( minutes / 10 + 1 ))); do list="$list,$levels"; done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log="$work/memory.log"
# Drawing one frame in twenty keeps the run fast; the game's logic runs every frame.
set +e
SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    "$game" --autoplay "$list" --virtual-clock=$step_ms --draw-every 20 --frames "$frames" \
    --profile-dir "$work" --memory-log "$log" > "$work/run.out" 2>&1
status=$?
set -e
grep -E '^autoplay: level' "$work/run.out" || true
if [ ! -s "$log" ] || [ "$(wc -l < "$log")" -lt 2 ]; then
    echo "soak: the game wrote no memory log (exit status $status)" >&2
    tail -n 20 "$work/run.out" >&2
    exit 1
fi

# The log's lines: minute, resident KiB, level last chosen. A level counts as
# played from the minute another one is chosen after it; a round of the list
# starts each time its first level is chosen again. A level's figure in a
# round is the most its visit took (a visit's last minute may fall after the
# level was torn down, when its memory has gone back). Levels differ in what they load, so
# growth shows as the same level taking more in a later round than in the first.
first=${levels%%,*}
awk -v status="$status" -v first="$first" '
NR == 1 { next }
{
    minute = $1; mb = $2 / 1024; level = $3
    if (level != last) {
        if (last != "") { ++played; visitMb[round, last] = visitHigh; seen[last] = 1; if (last + 0 > maxLevel) maxLevel = last + 0 }
        last = level; visitHigh = 0
        if (level == first) ++round
    }
    if (mb > visitHigh) visitHigh = mb
    if (played >= 1 && afterFirst == "") { afterFirst = mb; firstMinute = minute; playedAtFirst = played }
    if (mb > highMb) { highMb = mb; highMinute = minute }
    printf "%6d %8.1f %6d\n", minute, mb, level
    endMb = mb; endMinute = minute
}
BEGIN { print "minute  rss_MB  level" }
END {
    print ""
    if (afterFirst == "") { print "the first level did not end within the run"; exit }
    printf "after the first level (minute %d): %.1f MB\n", firstMinute, afterFirst
    printf "at the end (minute %d): %.1f MB after %d more levels; highest %.1f MB (minute %d)\n", endMinute, endMb, played - playedAtFirst, highMb, highMinute
    # Like with like: each level against itself, round by round.
    print "\nlevel  the most MB its visit took, round 1, 2, ..."
    compared = 0; sum = 0; most = 0
    for (l = 1; l <= maxLevel; ++l) {
        if (!(l in seen)) continue
        line = sprintf("%5s", l); lastRound = 0
        for (r = 1; r <= round; ++r) if ((r, l) in visitMb) {
            line = line sprintf(" %8.1f", visitMb[r, l])
            lastRound = r
        }
        print line
        if (lastRound > 1 && (1, l) in visitMb) {
            change = visitMb[lastRound, l] - visitMb[1, l]
            sum += change; ++compared
            if (change > most) most = change
        }
    }
    if (compared > 0)
        printf "a level in its last round against its first: %+.1f MB on average over %d levels, at most %+.1f MB\n", sum / compared, compared, most
    if (status != 0) printf "the game exited with status %d\n", status
}' "$log" | tee soak_memory.txt
