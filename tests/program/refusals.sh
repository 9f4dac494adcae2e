#!/usr/bin/env bash
# What the program says when it cannot start.
source "$(dirname "$0")/common.sh"
unset DISPLAY

[[ $("$game" --version) =~ ^grellapop\ [0-9] ]] || fail "no version"
[[ $("$game" --help) == *--data-dir* ]] || fail "no help"
refuses --colour --colour
refuses WIDTHxHEIGHT --size 480
refuses WIDTHxHEIGHT --size 480x99999
refuses missing.json --settings missing.json
echo '{"ios": {"analyticsSecretKey": "hush"' >broken.json
refuses broken.json --settings broken.json
mkfifo pipe.json
refuses pipe.json --settings pipe.json
touch taken
refuses "taken.*not one" --data-dir taken
PROGRAM=$driver refuses "taken.*not one" --data-dir taken
refuses "no display" --data-dir data
