#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when some are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev
  libprotobuf-dev protobuf-compiler
  libsqlite3-dev sqlite3
  libcurl4-openssl-dev libpugixml-dev nlohmann-json3-dev libstb-dev libcpp-httplib-dev
  libjpeg62-turbo-dev
  openjdk-17-jdk-headless libsodium-dev
  libgtest-dev libgmock-dev libbenchmark-dev ccache
  libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libfreetype-dev libpng-dev fonts-wqy-microhei fonts-symbola
  libsndfile1-dev
  locales
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
