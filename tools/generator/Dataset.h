#pragma once
// Writes the whole data set into one folder: data002/ (the pictures), KRV02.mid, res/ (what
// the resource script takes) and review/ with the contact sheet.

#include <string>

void WriteDataset(const std::string& folder);
