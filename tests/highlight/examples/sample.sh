#!/bin/sh
# Installs the nightly build into a prefix; run as the build user.
set -eu

PREFIX="${PREFIX:-/usr/local}"
JOBS=$(nproc)
readonly LOG=/tmp/install.$$.log
NAMES=(alpha beta 'gamma delta')

usage() {
	echo "usage: $0 [-n] [-j jobs] target..." >&2
	exit 64
}

while getopts nj: opt; do
	case $opt in
		n) DRY_RUN=1 ;;
		j) JOBS=$OPTARG ;;
		*) usage ;;
	esac
done
shift $((OPTIND - 1))

if [ $# -eq 0 ] && [[ -z ${DRY_RUN+x} ]]; then
	usage
fi

for target in "$@"; do
	printf 'building %s with %d jobs\n' "$target" "$JOBS"
	make -C "src/$target" -j"$JOBS" 2>&1 | tee -a "$LOG" || exit 1
done

cat > "$PREFIX/etc/build.conf" <<EOF_CONF
# generated on $(date +%F) by $USER
prefix=$PREFIX
jobs=${JOBS}
EOF_CONF

cat <<-'RAW'
	Nothing is $expanded here, not even `date`.
	RAW
echo $'tab:\there' "done: ${#NAMES[@]} names" `uname -r`
msg="a string
over two lines"
echo "$msg" # the end
