#!/bin/sh
# Runs the game executable ($1) for one autoplay level with pictures drawn, in a
# fresh data folder, and fails unless it exits with 0: its teardown at exit is
# covered only by running the program itself.
set -u
folder=$(mktemp -d)
"$1" --headless --autoplay --levels 1 --data "$folder/data" --screenshot-every 300 --screenshot-dir "$folder/shots"
code=$?
rm -rf "$folder"
exit $code
