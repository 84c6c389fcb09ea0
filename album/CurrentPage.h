#pragma once
// The page the child is on, counted from 0; 0 at every start and never stored. Next and
// previous wrap over all pages of the album (GetAlbumPageCount).

int GetCurrentPage();
// Tests and start-up; a number outside the album becomes 0.
void SetCurrentPage(int page);
void NextPage();
void PreviousPage();
