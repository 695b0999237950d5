#pragma once

// A length in pixels at 96 DPI, scaled by the primary screen's logical DPI:
// length * logicalDotsPerInch / 96.  Never returns less than `length`, so a
// screen of 96 DPI or less, or no screen at all, gives `length` itself.
double zemDpiScaled(double length);
