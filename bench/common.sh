# What the benchmark scripts share; sourced from the project's root.

# The Airy 1830 ellipsoid and the British National Grid's origin, scale
# and false origin, as PROJ's tmerc: the grid that `--grid britain`
# converts to.
britain_tmerc=(+proj=tmerc +lat_0=49 +lon_0=-2 +k=0.9996012717 +x_0=400000 +y_0=-100000
               +a=6377563.396 +b=6356256.910)

# PROJ's own data folder, where its database lies.
proj_data_dir() {
  if [ -n "${PROJ_DATA:-}" ]; then echo "$PROJ_DATA"; else pkg-config --variable=datadir proj 2>/dev/null || echo /usr/share/proj; fi
}

# cs2cs with the grids griva-convert ships (OSTN15) ahead of PROJ's own,
# so that both take the same official transformation.
cs2cs_shipped_grids=(env "PROJ_DATA=$PWD/data/proj-grids:$(proj_data_dir)" cs2cs)

# require_tools BENCH TOOL...: stops with status 2, naming the tool, when
# one cannot be found.
require_tools() {
  local bench=$1 tool
  shift
  for tool in "$@"; do
    command -v "$tool" > /dev/null || { echo "$bench: $tool is missing" >&2; exit 2; }
  done
}

# Processor seconds (user and system) of a command and its children:
# the shell's "times" in a subshell that ran only the command. On a
# shared machine this varies far less than the wall clock.
processor_time() {
  local times_line
  times_line=$( ( "$@" > /dev/null 2>&1 || exit 1; times ) | sed -n 2p) || return 1
  awk -v t="$times_line" 'function s(x, p) { split(x, p, "m"); sub("s", "", p[2]); return p[1] * 60 + p[2] }
    BEGIN { split(t, f, " "); printf "%.3f", s(f[1]) + s(f[2]) }'
}
