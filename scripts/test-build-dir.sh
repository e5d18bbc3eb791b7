# Sourced by the scripts that build a tool of the test build: sets `build` to the test build's
# folder and configures it as the test command does when it is not there yet.
build=build/test
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON \
  -DGAME_WERROR=ON -DGAME_DEVELOPER_TOOLS=ON
