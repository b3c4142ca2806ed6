# shellcheck shell=bash disable=SC2034
# The Debian packages that ./play and ./check need, and how they come by them.

game_packages=(
    g++ cmake ninja-build pkgconf
    libsdl2-dev libcairo2-dev librsvg2-dev libpango1.0-dev liblz4-dev libpugixml-dev nlohmann-json3-dev
    libcurl4-openssl-dev libssl-dev libzip-dev liblua5.4-dev
    fonts-vollkorn fonts-inter fonts-dseg
    ca-certificates xdg-utils
)

check_packages=(
    libgtest-dev libgmock-dev libcpp-httplib-dev libbenchmark-dev
    clang-format clang-tidy xvfb xdotool x11-utils libxdamage-dev libxtst-dev
)

# install_missing PACKAGE...
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed. The build needs the likes of: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *[ih]i\ * ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    # One unreachable source among several need not stop us; the install says so if it matters.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
}
