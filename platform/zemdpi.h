#pragma once

// A length in pixels at 96 DPI, scaled by the primary screen's logical DPI.
// Never returns less than `length`.
double zemDpiScaled(double length);
