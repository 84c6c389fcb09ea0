#pragma once
// The indoor page scenes: rooms with walls and floors whose shelves and tables are drawn by
// the supports under each home.

#include <cairo.h>

#include "tools/generator/Paint.h"

constexpr double ROOM_FLOOR = 440; // where the floor meets the wall in every room

void Kitchen(cairo_t* cr, Random& r, int page);
void Bedroom(cairo_t* cr, Random& r, int page);
void MusicRoom(cairo_t* cr, Random& r, int page);
void Playroom(cairo_t* cr, Random& r, int page);
void CastleHall(cairo_t* cr, Random& r, int page);
void Greengrocer(cairo_t* cr, Random& r, int page);
void PartyRoom(cairo_t* cr, Random& r, int page);
