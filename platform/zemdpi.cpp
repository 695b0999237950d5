#include "zemdpi.h"
double zemDpiScaled(double length) { return length; }
