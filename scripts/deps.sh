# Sourced by the scripts: installs the Debian packages that are missing.
# apt-get update runs once, and only when something has to be installed.
halvane_ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

HALVANE_BUILD_PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache lld
  libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl1-mesa-dev
  fonts-ipafont-mincho fonts-ipafont-gothic
  python3 python3-ezdxf poppler-utils universal-ctags
  desktop-file-utils shared-mime-info xdg-utils libglib2.0-bin lintian
)

# Succeeds where clang++ links a program with libFuzzer.
halvane_have_libfuzzer() {
  command -v clang++ >/dev/null &&
    echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' |
      clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null
}

halvane_jobs() {
  nproc 2>/dev/null || echo 2
}

# halvane_configure_test_build BUILD [CMAKE_ARGS...]: configures the test
# build in BUILD as scripts/test.sh makes it (and scripts/check-release.sh
# with g++): AddressSanitizer and UndefinedBehaviorSanitizer, warnings as
# errors, the tests. Line tables only (-g1): a sanitizer report names every
# frame with its file and line as with full debug info, and the build is
# smaller and quicker. The arguments after BUILD choose the compiler and the
# fuzz targets. $root is the source tree, as every script sets it.
halvane_configure_test_build() {
  local build=$1
  shift
  cmake -S "$root" -B "$build" -G Ninja "$@" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" -DHALVANE_SANITIZE=ON -DHALVANE_BUILD_TESTS=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
}
