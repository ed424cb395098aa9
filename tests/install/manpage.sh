#!/usr/bin/env bash
# The manual page documents exactly the options that --help lists.
# Usage: manpage.sh path/to/rimvale path/to/rimvale.6
set -euo pipefail
bin="${1:?usage: manpage.sh BIN MANPAGE}"
man="${2:?usage: manpage.sh BIN MANPAGE}"
help_opts="$(SDL_VIDEODRIVER=dummy "$bin" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)"
man_opts="$(sed 's/\\-/-/g' "$man" | grep -o -- '--[a-z][a-z-]*' | sort -u)"
missing="$(comm -23 <(echo "$help_opts") <(echo "$man_opts"))"
extra="$(comm -13 <(echo "$help_opts") <(echo "$man_opts"))"
[ -z "$missing" ] || { echo "manpage: in --help but not in $man:" $missing; exit 1; }
[ -z "$extra" ] || { echo "manpage: in $man but not in --help:" $extra; exit 1; }
echo "manpage: $(echo "$help_opts" | wc -l) options documented"
