#!/usr/bin/env bash
# install_sets.sh ROOT: each set of install-deps.sh asks apt-get for what its
# command needs and no more, on a machine where nothing is installed: the
# main job's tools (--main), those and the native tests' and benchmarks'
# libraries (--native, what a user building the tests by hand installs: no
# cross compiler, wine or clang), and everything the test command runs
# (no option). Stand-ins for dpkg, apt-get and id on PATH record the request;
# nothing is installed.
set -uo pipefail
root=${1:?usage: install_sets.sh ROOT}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg"
printf '#!/bin/sh\necho 0\n' >"$work/bin/id"
cat >"$work/bin/apt-get" <<EOF
#!/bin/sh
# Only what an install asks for: its packages, one per line.
[ "\$1" = install ] || exit 0
for word in "\$@"; do
  case "\$word" in install | -*) ;; *) echo "\$word" >>"$work/asked" ;; esac
done
EOF
chmod +x "$work/bin/"*

main="cmake g++ make"
native="$main libbenchmark-dev libgmock-dev libgtest-dev libxml2-dev"
all="$native clang g++-mingw-w64-x86-64-posix googletest libclang-rt-14-dev libxml2-utils locales ninja-build
  wine wine64 wine64-preloader"
failed=0
# check OPTION PACKAGES: the packages the set asks for, sorted, are PACKAGES.
check() {
  local option=$1 wanted asked status=0
  wanted=$(tr -s ' \n' '\n\n' <<<"$2" | sed '/^$/d' | sort)
  rm -f "$work/asked"
  # shellcheck disable=SC2086
  PATH="$work/bin:$PATH" bash "$root/scripts/install-deps.sh" $option >"$work/out" 2>&1 || status=$?
  asked=$(sort "$work/asked" 2>/dev/null)
  if ((status != 0)) || [ "$asked" != "$wanted" ]; then
    echo "install-deps.sh ${option:-(no option)}: exit status $status; asked for:"
    echo "${asked:-(nothing)}" | sed 's/^/  /'
    echo "wanted:"
    echo "$wanted" | sed 's/^/  /'
    echo "its output:"
    sed 's/^/  /' "$work/out"
    failed=1
  fi
}
check --main "$main"
check --native "$native"
check "" "$all"
exit $failed
