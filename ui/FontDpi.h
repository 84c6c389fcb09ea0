#pragma once
// The adults' windows' font at a screen's DPI: the DPI a window is known by, and the system's
// message font's height carried from the system's DPI to the window's.

// The DPI of a screen at 100 %.
constexpr unsigned DEFAULT_DPI = 96;

// A DPI the system told (0 or less: it could not tell), or the DEFAULT_DPI.
unsigned KnownDpi(int dpi);
// A font height given at systemDpi, at dpi instead: unchanged at the same DPI or an unknown
// system DPI, otherwise scaled and rounded to the nearest (half away from zero), as the
// system's own MulDiv does.
int FontHeightAtDpi(int height, unsigned dpi, unsigned systemDpi);
