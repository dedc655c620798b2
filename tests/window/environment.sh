# Sourced by the window tests: a throw-away data and cache folder for the program, removed on
# exit, and an environment that keeps the program off the network and off the session bus.
work=$(mktemp -d)
# The web view's helper processes may still be writing their cache as the program exits.
trap 'rm -rf "$work" 2>/dev/null || { sleep 1; rm -rf "$work"; }' EXIT
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache WEBKIT_A11Y_BUS_ADDRESS=
# The program takes --test-hooks only in a test mode named by the environment as well.
export QUOR_TEST_HOOKS=1
# Never the real exchange-rate service: with --test-hooks the client asks a closed local port.
export QUOR_RATES_SERVICE=http://127.0.0.1:9
# No session bus here: GTK keeps settings such as the file chooser's in memory, not in dconf.
export GSETTINGS_BACKEND=memory
