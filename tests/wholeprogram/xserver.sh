# The X server of the whole-program checks, sourced by each of them.
# -noreset: an X server resets each time its last client leaves, and a client that connects
# during the reset is turned away. The checks' xdotool calls are such clients, coming and going
# while the program starts; a program turned away cannot open its display, and Qt aborts it
# before it shows anything.
xserver_args="-screen 0 1280x1024x24 -noreset"
