#!/usr/bin/env bash
# scripts/run as a user meets it: its help names every model and the variant
# option, and wrong arguments say what is wrong. Argument: the source folder.
set -uo pipefail
SRC=$1
RUN=$SRC/scripts/run
failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

help=$("$RUN" --help) || fail "--help exits with $?"
[[ $(head -n1 <<<"$help") == Sets\ up* ]] || fail "--help starts with a stray line: $(head -n1 <<<"$help")"
grep -q "set -euo" <<<"$help" && fail "--help prints a line of the script itself"
for word in Tullo Nerva --variant --model; do
    grep -q -- "$word" <<<"$help" || fail "--help does not mention $word"
done

expect_refusal() {
    local text
    text=$("$RUN" "${@:2}" 2>&1)
    local status=$?
    [[ $status == 2 ]] || fail "$* exits with $status"
    grep -q -- "$1" <<<"$text" || fail "$*: says '$text'"
}
expect_refusal "needs a model name" --model
expect_refusal "needs a model name" --model --variant 2
expect_refusal "needs 1, 2, 3 or 4" --variant 9
expect_refusal "unknown model Foo" --model Foo

exit $((failures > 0))
