// The protocol's code as wayland-scanner makes it, built by the C++ compiler
// with the C linkage its header declares.
extern "C" {
#include "xdg-activation-v1-client-protocol.h"
#include "xdg-activation-v1-protocol.c"
}
