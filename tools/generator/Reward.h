#pragma once
// What celebrates a filled page: the reward chime and the star its page label shows.

#include <string>
#include <vector>

// The chime's samples, -1 to 1, count of them (a rising run of bells with a shimmer).
std::vector<double> RewardSamples(int count);
// PageStar.bmp (the star on black) and PageStarMask.bmp (black where the star is, white
// around it) into the folder, for the resource script.
void WriteRewardPictures(const std::string& resFolder);
