#pragma once
// The marks drawn over the playing screen's buttons: the ring and heart of a sticker that
// belongs on the page shown, the heart of a sheet that holds one, and the glow of the page
// button and page label that show the way to a sticker's page.

#include <string>

// Each mark as NAME.bmp (the mark on black) and NAMEMask.bmp (black where the mark is, white
// around it) into the folder, for the resource script.
void WriteMarkPictures(const std::string& resFolder);
