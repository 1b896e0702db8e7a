#!/usr/bin/env bash
# Makes the classroom guide's pictures (doc/guide/show-N.png) again from their
# session, doc/sessions/guide.ks, with the built kelpra-script (make build first).
# Run it after a change to what the program draws; the guide pictures test
# says when it is due.
set -euo pipefail
cd "$(dirname "$0")/.."
script=${1:-build/app/kelpra-script}
[ -x "$script" ] || { echo "no $script: run make build first" >&2; exit 1; }
mkdir -p doc/guide
sed 's#@OUT@#doc/guide#g' doc/sessions/guide.ks | "$script"
ls -l doc/guide
