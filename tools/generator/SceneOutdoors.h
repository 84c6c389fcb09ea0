/*
 * Declares the painters of the outdoor pages. They share one signature with the indoor scenes, so
 * a single function pointer type can hold either kind. The random source comes by non-const
 * reference, so a scene can advance the caller's generator, and repeatable pages need a fixed
 * order of calls.
 */
#pragma once
// The outdoor page scenes: skies, land and water, drawn before the supports under each home.

#include <cairo.h>

#include "tools/generator/Paint.h"

void Meadow(cairo_t* cr, Random& r, int page);
void Beach(cairo_t* cr, Random& r, int page);
void NightSky(cairo_t* cr, Random& r, int page);
void Farm(cairo_t* cr, Random& r, int page);
void Town(cairo_t* cr, Random& r, int page);
void Forest(cairo_t* cr, Random& r, int page);
void Snow(cairo_t* cr, Random& r, int page);
void Mountains(cairo_t* cr, Random& r, int page);
void Garden(cairo_t* cr, Random& r, int page);
void Park(cairo_t* cr, Random& r, int page);
void BusyStreet(cairo_t* cr, Random& r, int page);
void AutumnWood(cairo_t* cr, Random& r, int page);
void UnderSea(cairo_t* cr, Random& r, int page);
void CoralReef(cairo_t* cr, Random& r, int page);
void Harbour(cairo_t* cr, Random& r, int page);
void Savanna(cairo_t* cr, Random& r, int page);
void Jungle(cairo_t* cr, Random& r, int page);
void Moon(cairo_t* cr, Random& r, int page);
